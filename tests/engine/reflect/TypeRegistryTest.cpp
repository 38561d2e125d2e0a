/*
 * Registers small component types and an enum, then checks what the registry tells about them:
 * lookup by name, class or instance, inherited fields and methods, calls with a checked argument,
 * and the mistakes that registration refuses. Each type lists its members in a static describe(),
 * which add() uses to build the TypeInfo. Enums and base types have to be registered before the
 * types that use them.
 */
#include "engine/reflect/TypeRegistry.h"

#include "engine/core/Transform.h"
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::ElementsAre;

enum class Side { Left, Right };

struct Point : Behaviour {
    float weight = 1;
    Side side = Side::Left;
    Ref<SceneObject> anchor;
    int resets = 0;
    std::string said;
    void reset() { ++resets; }
    void say(const std::string& text) { said = text; }
    // resets and said are left out on purpose of the lookup tests: only what is listed here
    // becomes a field.
    static void describe(TypeBuilder<Point>& type) {
        type.field("weight", &Point::weight)
            .field("side", &Point::side)
            .field("anchor", &Point::anchor);
        type.method("reset", &Point::reset).method("say", &Point::say);
    }
};

struct IkPoint : Point {
    Vec3 goal{0};
    Ref<Transform> bone;
    bool aim(Vec3 target) {
        goal = target;
        return true;
    }
    void follow(Ref<Transform> transform) { bone = transform; }
    // Lists only what IkPoint adds. Point's members come from the base type named in add<IkPoint,
    // Point>().
    static void describe(TypeBuilder<IkPoint>& type) {
        type.field("goal", &IkPoint::goal).field("bone", &IkPoint::bone);
        type.method("aim", &IkPoint::aim).method("follow", &IkPoint::follow);
    }
};

// Has a pure virtual method, so it can be registered but not created.
struct Abstract : Component {
    virtual void act() = 0;
};

std::vector<std::string> names(const std::vector<const FieldInfo*>& fields) {
    std::vector<std::string> result;
    for (const FieldInfo* field : fields) {
        result.push_back(field->name());
    }
    return result;
}

class TypeRegistryTest : public ::testing::Test {
protected:
    TypeRegistryTest() {
        // Comes first because Point has a field of this enum, and a field of an unregistered enum
        // throws. Point in turn precedes IkPoint, which names it as its base.
        types.addEnum<Side>("Side", {{Side::Left, "Left"}, {Side::Right, "Right"}});
        types.add<Point>("Point");
        types.add<IkPoint, Point>("IkPoint");
    }
    testing::TestWorld world;
    TypeRegistry& types = world.service<TypeRegistry>();
};

TEST_F(TypeRegistryTest, FindsTypesByNameClassAndInstance) {
    const TypeInfo* ik = types.find("IkPoint");
    ASSERT_NE(ik, nullptr);
    EXPECT_EQ(types.find<IkPoint>(), ik);
    EXPECT_EQ(ik->base(), types.find<Point>());
    EXPECT_TRUE(ik->isA(*types.find<Point>()));
    EXPECT_FALSE(types.find<Point>()->isA(*ik));
    EXPECT_EQ(types.find("Nope"), nullptr);

    SceneObject& object = world.createObject("o");
    // create() makes the component on its own; addComponent() then attaches it to the object.
    Component& made = object.addComponent(ik->create());
    EXPECT_EQ(types.typeOf(made), ik);
    EXPECT_TRUE(types.find<Point>()->isInstance(made));
    // Transform was not added by the fixture: the world's registry already knows it, but does not
    // let it be created by type.
    EXPECT_EQ(types.typeOf(object.transform()), types.find("Transform"));
    EXPECT_FALSE(types.find("Transform")->canCreate());
}

TEST_F(TypeRegistryTest, DerivedTypesSeeInheritedFieldsAndMethodsFirst) {
    const TypeInfo& ik = *types.find<IkPoint>();
    EXPECT_THAT(names(ik.fields()), ElementsAre("weight", "side", "anchor", "goal", "bone"));
    // Only the Ref fields, inherited ones first here too.
    EXPECT_THAT(names(ik.referenceFields()), ElementsAre("anchor", "bone"));
    ASSERT_NE(ik.findMethod("reset"), nullptr);
    // The same pointer: a derived type shares its base's method entries instead of copying them.
    EXPECT_EQ(ik.findMethod("reset"), types.find<Point>()->findMethod("reset"));
    EXPECT_EQ(types.find<Point>()->findField("goal"), nullptr);

    IkPoint point;
    // Found through IkPoint, though Point declares it. address() gives an untyped pointer into the
    // given instance, so the kind is checked before the cast to float.
    const FieldInfo& weight = *ik.findField("weight");
    EXPECT_EQ(weight.type().kind, ValueKind::Float);
    *static_cast<float*>(weight.address(point)) = 3;
    EXPECT_EQ(point.weight, 3);
    EXPECT_EQ(ik.findField("side")->type().kind, ValueKind::Enum);
    // Left is 0 and Right 1, by the enum's own numbering.
    EXPECT_EQ(types.findEnum(ik.findField("side")->type().cppType)->valueOf("Right"), 1);
}

TEST_F(TypeRegistryTest, MethodsTakeTheirArgumentAndRefuseOthers) {
    SceneObject& object = world.createObject("o");
    auto& point = object.addComponent<IkPoint>();
    const TypeInfo& ik = *types.find<IkPoint>();
    ik.findMethod("reset")->invoke(point, {});
    ik.findMethod("say")->invoke(point, std::string("hello"));
    ik.findMethod("aim")->invoke(point, Vec3(1, 2, 3));
    // Passed as a reference to the general Object type; the method takes a Ref<Transform> and
    // receives the transform itself.
    ik.findMethod("follow")->invoke(point, Ref<Object>(&object.transform()));
    EXPECT_EQ(point.resets, 1);
    EXPECT_EQ(point.said, "hello");
    EXPECT_EQ(point.goal, Vec3(1, 2, 3));
    EXPECT_EQ(point.bone.get(), &object.transform());
    EXPECT_EQ(ik.findMethod("aim")->parameter()->kind, ValueKind::Vec3);
    EXPECT_EQ(ik.findMethod("reset")->parameter(), nullptr);
    // A number is not turned into text: a wrong argument kind throws and the method is not called
    // with it.
    EXPECT_THROW(ik.findMethod("say")->invoke(point, 3), std::logic_error);
}

struct Unregistered : Point {};
// Uses a field name its base already has, though for a member of its own.
struct Repeats : Point {
    float again = 0;
    static void describe(TypeBuilder<Repeats>& type) { type.field("weight", &Repeats::again); }
};
// "enabled" cannot be used as a field name, even where no registered base lists it.
struct Reserved : Component {
    bool on = true;
    static void describe(TypeBuilder<Reserved>& type) { type.field("enabled", &Reserved::on); }
};
enum class Unnamed { A };
struct UsesUnnamed : Component {
    Unnamed value = Unnamed::A;
    static void describe(TypeBuilder<UsesUnnamed>& type) {
        type.field("value", &UsesUnnamed::value);
    }
};
// Its base is never registered successfully, which is what makes it fail.
struct Child : Unregistered {};

TEST_F(TypeRegistryTest, RegistrationMistakesThrow) {
    // The class is known already, so a new name does not help; the next line is the reverse, a new
    // class under a taken name.
    EXPECT_THROW(types.add<Point>("PointAgain"), std::logic_error);
    EXPECT_THROW(types.add<Unregistered>("Point"), std::logic_error);
    // Counts on the failed add above having left Unregistered out of the registry.
    EXPECT_THROW((types.add<Child, Unregistered>("Child")), std::logic_error);
    EXPECT_THROW((types.add<Repeats, Point>("Repeats")), std::logic_error);
    EXPECT_THROW(types.add<Reserved>("Reserved"), std::logic_error);
    EXPECT_THROW(types.add<UsesUnnamed>("UsesUnnamed"), std::logic_error);
    EXPECT_THROW(types.addEnum<Side>("Side", {}), std::logic_error);
    // Registering an abstract type is no mistake; only creating one throws, and canCreate() tells
    // beforehand.
    const TypeInfo& abstract = types.add<Abstract>("Abstract");
    EXPECT_FALSE(abstract.canCreate());
    EXPECT_THROW(abstract.create(), std::logic_error);
}

}  // namespace
}  // namespace engine
