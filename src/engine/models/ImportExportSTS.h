#pragma once
// The main menu's import of a file exported to STS: one operation of the STSWEB import and
// export engine, which asks for the file, shows its waiting window and its messages; the
// command adds none.
#include <cstdint>
#include <functional>
#include <memory>

namespace brevanor {

// The STSWEB import and export engine as its users run it; the exchange provides it.
class TImportExport {
 public:
  virtual ~TImportExport();
  // Runs an operation from a side (0: the STS side); true when no step of it failed.
  [[nodiscard]] virtual bool Executer(std::int32_t source, std::int32_t operation) = 0;
};

// Makes a new engine, which the caller owns.
using TCreationImportExport = std::function<std::unique_ptr<TImportExport>()>;

inline constexpr std::int32_t SourceImportExportSTS = 0;
inline constexpr std::int32_t OperationImportFichierExportSTS = 10;

// Creates an engine, runs operation 10 from the STS side and answers its result. The engine
// is freed in every case; an exception of the engine passes. False when no engine was made.
[[nodiscard]] bool ImporterFichierExportSTS(const TCreationImportExport& creer);

}  // namespace brevanor
