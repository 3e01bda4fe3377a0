#pragma once
// The typed arrays: element hooks, the element trace blocks and the array interface of an
// instance (see ArrayTemplate.h).
#include <cstdint>
#include <string>
#include <string_view>

#include "containers/CustomArray.h"
#include "core/objects/Parametre.h"
#include "core/objects/Trace.h"

namespace brevanor {

// Defaults of the element hooks: values copied as they are, nothing released, the zero
// value as the empty value.
template <class E, class TTableauPublic>
struct TMethodesDonnees {
  using TElement = E;
  using TTableau = TTableauPublic;
  static constexpr bool AvecIterateur = false;
  static constexpr bool AvecCreerTableau = true;
  static E Vide() { return E{}; }
  // The copy starts as the destination slot's content; contexte (may be nil) has its
  // Position set to the slot.
  static void Copier(const E& element, E& copie, TCustomParametre* contexte) { copie = element; }
  static void LibererElement(E&) {}
};

// The block of one element in a trace: Debut ("Element", the type's name), one level in,
// the lines that lignes (tracer) writes, one level out, Fin ("Element").
template <class F>
std::string TracerBlocElement(TCustomTraceur* traceur, std::string_view nomType, F&& lignes) {
  if (traceur == nullptr) traceur = TraceurParDefaut();
  std::string r = traceur->Debut("Element", nomType);
  traceur->SetNiveau(traceur->GetNiveau() + 1);
  r += lignes(traceur);
  traceur->SetNiveau(traceur->GetNiveau() - 1);
  r += traceur->Fin("Element");
  return r;
}

// The block of an element written as one value: "Valeur = texte".
inline std::string TracerValeurElement(TCustomTraceur* traceur, std::string_view nomType, std::string_view texte) {
  return TracerBlocElement(traceur, nomType, [&](TCustomTraceur* t) { return t->EcrireValeur("Valeur", texte); });
}

template <class M>
class TCustomArrayOf;

// The array interface of an instance. It has no GUID: it is never asked for, only taken
// from an array of the instance.
template <class M>
struct IArrayOf : virtual IInterface {
  using E = typename M::TElement;
  virtual std::int32_t NombreElements() const = 0;
  virtual E ElementDeRang(std::int32_t i) const = 0;
  virtual void SetElementDeRang(std::int32_t i, const E& valeur) = 0;
  virtual bool GetAvecDoublons() const = 0;
  virtual void SetAvecDoublons(bool b) = 0;
  virtual bool GetToujoursTrie() const = 0;
  virtual void SetToujoursTrie(bool b) = 0;
  virtual bool GetTriInverse() const = 0;
  virtual void SetTriInverse(bool b) = 0;
  virtual std::int32_t GetCritereComparaison() const = 0;
  virtual void SetCritereComparaison(std::int32_t v) = 0;
  virtual TObject* GetParametreComparaison() const = 0;
  virtual void SetParametreComparaison(TObject* o) = 0;
  virtual std::int32_t GetNombreMaximumElements() const = 0;
  virtual void SetNombreMaximumElements(std::int32_t n) = 0;
  virtual void Assigner(TCustomArray* source, TCustomParametre* contexte) = 0;
  virtual void Vider() = 0;
  virtual std::int32_t Ajouter(const E& valeur) = 0;
  virtual bool Supprimer(const E& valeur) = 0;
  virtual void Inserer(const E& valeur, std::int32_t position, bool parEmplacement) = 0;
  virtual bool SupprimerEtDecaler(std::int32_t position, bool parEmplacement) = 0;
  virtual void SupprimerEnPosition(std::int32_t position, bool parEmplacement) = 0;
  virtual void Echanger(std::int32_t position1, std::int32_t position2, bool parEmplacement) = 0;
  virtual void Deplacer(std::int32_t de, std::int32_t vers, bool parEmplacement) = 0;
  virtual void Compacter() = 0;
  virtual std::int8_t ComparerElement(const E& valeur, std::int32_t position, bool parEmplacement) const = 0;
  virtual bool Rechercher(const E& valeur, std::int32_t& position, std::int32_t depart) const = 0;
  virtual bool RechercherDepuisFin(const E& valeur, std::int32_t& position, std::int32_t fin) const = 0;
  virtual bool Contient(const E& valeur) const = 0;
  virtual void Ecrire(IFormatter* formatter, const TClasseFormatSerialisationMeta* serialiseur) = 0;
  virtual void Lire(IFormatter* formatter, const TClasseFormatSerialisationMeta* serialiseur) = 0;

 protected:
  ~IArrayOf() = default;
};

}  // namespace brevanor
