/*
 * Keeps the enabled agents, the enabled cuts and the waiting path requests in lists beside one
 * graph, and advances them together. Agents and cuts list themselves in OnEnable and leave in
 * OnDisable, which is why plain pointers suffice. A step carves changed cuts, tells the graph what
 * the agents want, advances it, copies the motion back to the objects and last answers the
 * requests. Without a graph Navigation::Step does nothing, so the lists simply wait.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavGraph.h"
#include "engine/scene/Guarded.h"

namespace Engine {

/// Ties the scene's agents, cuts and seekers to whichever graph is loaded.
class NavScene {
public:
    void Replace(std::unique_ptr<NavGraph> loaded) {
        graph = std::move(loaded);
        // Members and cut ids came from the previous graph, which is gone by now, so they are
        // dropped rather than handed to Leave or RemoveCut. The next step joins and carves again.
        for (NavAgent* agent : agents) {
            agent->_member.reset();
            agent->_velocity = agent->_desiredVelocity = {};
        }
        for (NavCut* cut : cuts)
            cut->_cut.reset();
        cutsChanged = true;
    }

    void Step(float seconds) {
        if (std::exchange(cutsChanged, false))
            for (NavCut* cut : cuts)
                Guarded(typeid(*cut), [&] { Carve(*cut); });
        for (NavAgent* agent : agents)
            Steer(*agent);
        graph->Step(seconds);
        for (NavAgent* agent : agents)
            if (agent->_member)
                Follow(*agent, seconds);
        // Taking the whole list first lets a callback start a new request without growing the
        // vector being walked. The graph is tested for each seeker, as a callback may replace it.
        for (const Ref<PathSeeker>& seeker : std::exchange(seekers, {}))
            if (graph && seeker && !seeker->IsDoomed() && seeker->_done)
                Guarded(typeid(PathSeeker), [&] {
                    // The callback leaves `_done` before it runs, so it may start or cancel a path
                    // on its own seeker without destroying itself.
                    std::exchange(seeker->_done, nullptr)(graph->FindPath(seeker->_from, seeker->_to, seeker->footing));
                });
    }

    // An id exists only while its graph is loaded, since Replace clears them, so `graph` needs no
    // test here.
    void Heal(NavCut& cut) {
        if (cut._cut)
            graph->RemoveCut(*std::exchange(cut._cut, std::nullopt));
    }

    std::unique_ptr<NavGraph> graph;
    Ref<SceneObject> keeper;
    std::vector<NavAgent*> agents;  ///< the enabled ones
    std::vector<NavCut*> cuts;      ///< likewise
    std::vector<Ref<PathSeeker>> seekers;
    bool cutsChanged = false;

private:
    // A cut that still has its id is skipped, so one change does not carve the rest again. AddCut
    // gets half the size: 2 on an object scaled by -3 gives |2 * -3| / 2 = 3.
    void Carve(NavCut& cut) {
        const SceneObject& object = cut.Object();
        if (!cut._cut)
            cut._cut = graph->AddCut(object.TransformPoint(cut._center),
                                     glm::abs(cut._size * object.WorldScale()) / 2.f, object.EulerAngles().y);
    }

    // Joining is tried again in each step until the graph grants a member. The avoidance component
    // is looked up along with it, while its enabled state is read every step.
    void Steer(NavAgent& agent) {
        const Vec3 position = agent.Object().Position();
        if (!agent._member) {
            agent._member = graph->Join(position);
            agent._avoidance = agent.Object().Get<LocalAvoidance>();
        }
        if (agent._member)
            graph->Steer(*agent._member,
                         {position, agent.destination, agent.canMove ? agent.maxSpeed : 0, agent.acceleration,
                          agent.radius, agent.stoppingDistance, agent._avoidance && agent._avoidance->IsEnabled()});
    }

    void Follow(NavAgent& agent, float seconds) const {
        const SteeredMotion motion = graph->MotionOf(*agent._member);
        agent._velocity = motion.velocity;
        agent._desiredVelocity = motion.desiredVelocity;
        SceneObject& object = agent.Object();
        if (motion.position != object.Position())
            object.SetPosition(motion.position);
        // The speed is compared squared, so at 0.1 metres a second or less the object keeps its
        // heading. With 360 degrees a second and a step of 1/60 second it turns by at most 6
        // degrees.
        if (agent.updateRotation && SqrLength(motion.velocity) > 0.01f)
            object.SetRotation(
                RotateTowards(object.Rotation(), LookRotation(motion.velocity), agent.rotationSpeed * seconds));
    }
};

namespace {

Global<NavScene> scene;

/// Takes the graph down with the scene that loaded it.
class GraphKeeper : public Component {
    void OnDestroy() override { scene->Replace(nullptr); }
};

}  // namespace

void Navigation::Load(std::string_view bytes) {
    Load(std::make_unique<NavGraph>(bytes));
}

void Navigation::Load(std::unique_ptr<NavGraph> graph) {
    scene->Replace(std::move(graph));
    if (!scene->keeper)
        scene->keeper = SceneObject::Create("NavGraph").Add<GraphKeeper>().Object();
}

bool Navigation::HasGraph() {
    return scene->graph != nullptr;
}

Vec3 Navigation::Nearest(Vec3 point, Footing footing) {
    return HasGraph() ? scene->graph->Nearest(point, footing).value_or(point) : point;
}

void Navigation::Step(float seconds) {
    if (HasGraph())
        scene->Step(seconds);
}

void NavAgent::OnEnable() {
    scene->agents.push_back(this);
}

void NavAgent::OnDisable() {
    std::erase(scene->agents, this);
    if (_member)
        scene->graph->Leave(*std::exchange(_member, std::nullopt));
    destination.reset();
    _velocity = _desiredVelocity = {};
}

void DestinationFollower::OnUpdate() {
    if (target && _agent && _agent->IsEnabled())
        _agent->destination = target->Position();
}

void PathSeeker::StartPath(Vec3 from, Vec3 to, Callback done) {
    _from = from;
    _to = to;
    _done = std::move(done);
    scene->seekers.emplace_back(this);
}

void NavCut::OnEnable() {
    scene->cuts.push_back(this);
    scene->cutsChanged = true;
}

void NavCut::OnDisable() {
    std::erase(scene->cuts, this);
    scene->Heal(*this);
}

void NavCut::OnMoved() {
    if (!IsActiveAndEnabled())
        return;
    // The old ground returns at once, and the cleared id makes Carve place the cut anew in the
    // next step.
    scene->Heal(*this);
    scene->cutsChanged = true;
}

}  // namespace Engine
