#pragma once
// The abstract root of every typed array, whatever its element type.
#include <cstdint>

#include "core/objects/ObjetTemporaire.h"
#include "core/objects/Serialisation.h"

namespace brevanor {

// Typed arrays are never reference counted: interface references to one never free it.
// A temporary array is handed to its thread's collector, which frees it later.
class TCustomArray : public TObjetTemporaire, public ISerializable {
  BV_CLASSE(TCustomArray)

 public:
  explicit TCustomArray(bool temporaire = false) : TObjetTemporaire(temporaire) {}

  virtual std::int32_t NombreTotalElements() const = 0;
  virtual void SetNombreTotalElements(std::int32_t n) = 0;
  virtual std::int32_t NombreElements() const = 0;
  virtual bool GetTriInverse() const = 0;
  virtual void SetTriInverse(bool b) = 0;
  // Another array of the same element type; any other raises platform::EConversionInvalide.
  virtual std::int8_t Comparer(TCustomArray* autre) = 0;
  virtual void Vider() = 0;
  virtual void AjouterTableau(TCustomArray* autre) = 0;
  virtual void RetirerTableau(TCustomArray* autre) = 0;
};

}  // namespace brevanor
