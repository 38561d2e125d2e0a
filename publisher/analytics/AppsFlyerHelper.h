#pragma once
// An analytics sink kept for the scene's sake: it receives GameManager's level events and
// sends none of them. Beside GameManager.

#include "publisher/analytics/AnalyticsHelper.h"

namespace posegame {

class AppsFlyerHelper : public AnalyticsHelper {};

}  // namespace posegame
