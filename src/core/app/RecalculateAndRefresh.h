#pragma once
// Recalculate: recomputes every result of the session from the plan and the person, then
// tells the session's ModelEvents the eight refresh steps, in their fixed order.

namespace nv {
class Session;
void Recalculate(Session& session);
}  // namespace nv
