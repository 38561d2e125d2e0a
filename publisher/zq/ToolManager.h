#pragma once
// The publisher layer's tools: device actions through the Java side (vibration, toast, exit,
// key handling), an HTTP form post as a routine on the manager's object, and text utilities
// (MD5, Base64, JSON and dictionary texts, random strings, AES). One per World
// (ToolManager::Instance()); main thread only. The text utilities are static and stateless.

#include "engine/android/JavaValue.h"
#include "publisher/zq/MonoSingleton.h"
#include "publisher/zq/ToolBase.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace posegame::zq {

class ToolManager : public MonoSingleton<ToolManager, ToolBase> {
public:
    using TextCallback = ToolBase::TextCallback;
    /// Keys and values in order; StringToDic keeps keys unique.
    using TextDictionary = std::vector<std::pair<std::string, std::string>>;

    /// Makes the Android implementation when there is none.
    void init() override;

    void ShockPhone() { platform().ShockPhone(); }
    void ShockPhoneTime(int64_t millseconds) { platform().ShockPhoneTime(millseconds); }
    void ApplicationExit() { platform().ApplicationExit(); }
    void SetKeyEnable() { platform().SetKeyEnable(); }
    void ShowToast(const std::string& str) { platform().ShowToast(str); }

    /// The HTTP post routine, not started (nothing on a platform without one).
    std::optional<engine::Routine> Request(std::string url, std::string requestParams,
                                           TextCallback onSuccess, TextCallback onError);
    /// Starts Request's routine on this manager's object.
    void HttpRequest(std::string url, std::string requestParams, TextCallback onSuccess,
                     TextCallback onError);
    /// No platform streams requests: no routine, nothing sent.
    std::optional<engine::Routine> StreamRequest(std::string url, std::string requestParams,
                                                 std::string tag, TextCallback onSuccess,
                                                 TextCallback onError);
    void HttpStreamRequest(std::string url, std::string value, std::string tag,
                           TextCallback onSuccess, TextCallback onError);
    std::string HexUnicodeToStr(const std::string& json) {
        return platform().HexUnicodeToStr(json);
    }

    /// MD5 of the text's UTF-8 bytes (texts are held as UTF-8) as 32 upper-case hexadecimal
    /// digits, the same on every platform.
    static std::string Md5(std::string_view str);
    /// Standard Base64 of the text's bytes.
    static std::string Base64Encode(std::string_view plainText);
    /// True when the text parses as a JSON object.
    static bool IsJson(std::string_view jsonString);
    /// {"key":"value",...} in order; "{}" when empty. Quotes, backslashes and control
    /// characters in keys and values are escaped as JSON escapes them.
    static std::string DictionaryToJson(const TextDictionary& dict);
    /// The entries as a Java map (a repeated key keeps its last value, as put does).
    static engine::JavaMap DictionaryToJavaMap(const TextDictionary& dict);
    /// key|value\ per entry ("\" after the last one too); "" when empty.
    static std::string DicToString(const TextDictionary& dic);
    /// The inverse of DicToString: pieces between "\" that split at "|" into exactly two parts
    /// become entries. A repeated key keeps its first value; it and malformed pieces are
    /// logged.
    static TextDictionary StringToDic(std::string_view str);
    /// `length` letters and digits, uniformly drawn, from a freshly seeded generator; "" for
    /// 0 or less.
    static std::string GetRandomString(int length);
    /// AES-CBC with PKCS7 padding; nothing (logged) on failure.
    static std::optional<std::string> AesEncrypt(std::string_view data, std::string_view key,
                                                 std::string_view iv);
    static std::optional<std::string> AesDecrypt(std::string_view data, std::string_view key,
                                                 std::string_view iv);
};

}  // namespace posegame::zq
