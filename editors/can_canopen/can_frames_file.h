#pragma once
// CAN_Rec_Frames.xml and CAN_Send_Frames.xml: the raw CAN frames a gateway receives and sends, each with its
// CobID, type, Dimension, timing and the positions of the gateway's data array its data bytes map to.
// Absent attributes read as the editors' defaults, which differ between the two files.
#include "common/table/table_spec.h"

namespace corvane {

inline constexpr int kCanFrameRows = 512;
// MAX_Byte: the size of the data array a frame's bytes map to.
inline constexpr int kReceiveCanMaxByte = 132;
inline constexpr int kTransmitCanMaxByte = 512;

inline constexpr const char* kCanType11Bits = "2.0A (11 bits)";
inline constexpr const char* kCanType29Bits = "2.0B (29 bits)";

TableFileSpec canReceiveFramesFile();
TableFileSpec canTransmitFramesFile();
TableFileSpec canReceiveFramesDeclaration(const TableFileContext& context);
TableFileSpec canTransmitFramesDeclaration(const TableFileContext& context);

} // namespace corvane
