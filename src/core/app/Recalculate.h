#pragma once
// Recalculate: recomputes every result of the session and then runs the eight refresh
// steps on the session's RefreshSink, in their fixed order.

namespace nv {
class Session;
void Recalculate(Session& session);
}  // namespace nv
