/*
 * Holds the descriptor operations that need the platform's text, number and date services or the
 * tracing interfaces, which keeps those headers out of ValeursTypees.h.
 */
#include "core/objects/ValeursTypees.h"

#include "core/objects/Trace.h"
#include "platform/Collation.h"
#include "platform/DatesHeures.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"

namespace brevanor::valeurs {

std::string TReel::Texte(double v) { return platform::FormaterReelGeneral(v); }

std::string Single::Texte(float v) { return platform::FormaterReelGeneral(static_cast<long double>(v)); }

std::string TDateTime::Texte(double v) { return platform::DateHeureEnTexte(v); }

std::string Duree::Texte(const TypeDureeStockee& v) { return TexteDureeDebogage(TypeDureeStockee::DepuisStockee(v)); }

std::int8_t String::Comparer(const std::string& a, const std::string& b, std::int32_t, TObject*) {
  return static_cast<std::int8_t>(platform::ComparerTexteLocale(a, b));
}

std::int8_t WideString::Comparer(const std::u16string& a, const std::u16string& b, std::int32_t, TObject*) {
  // Both sides go through UTF-8 to share the comparison of String, so the two text types sort
  // alike.
  return static_cast<std::int8_t>(platform::ComparerTexteLocale(platform::DepuisUtf16(a), platform::DepuisUtf16(b)));
}

std::string WideString::Texte(const std::u16string& v) {
  return platform::DepuisAnsi(platform::VersAnsi(platform::DepuisUtf16(v)));
}

std::int8_t Objet::Comparer(TObject* a, TObject* b, std::int32_t critere, TObject*) {
  const std::int32_t c = TCustomComparable::Comparer(a, b, critere);
  // Reduced to its sign before narrowing: a result of 256 cast straight to 8 bits would become 0,
  // meaning equal.
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::string Objet::Texte(TObject* v) {
  auto* io = dynamic_cast<TObjetInterfacable*>(v);
  ITracable* tr = io != nullptr ? io->Comme<ITracable>() : nullptr;
  // A tracable object's answer is kept even when empty, as with tracing off; the class name serves
  // only objects without ITracable.
  return tr != nullptr ? tr->EnTexte() : (v != nullptr ? std::string(v->NomClasse()) : std::string("NIL"));
}

std::string Objet::LignesTrace(TObject* v, bool detaille, TCustomTraceur* traceur) {
  return TCustomTracable::TracerObjet(v, detaille, traceur);
}

}  // namespace brevanor::valeurs
