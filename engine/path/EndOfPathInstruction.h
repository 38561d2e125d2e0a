#pragma once
// What a query along a VertexPath does with a distance or time beyond either end: wrap round
// to the start (Loop), run back and forth (Reverse), or hold the end point (Stop).

namespace engine {

enum class EndOfPathInstruction { Loop, Reverse, Stop };

}  // namespace engine
