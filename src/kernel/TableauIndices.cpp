/*
 * Holds an array of 32-bit unsigned values in V and gives it merging, removal, intersection, a
 * binary stream form and a text trace. Elements are read by ranks that start at 1. Lire accepts
 * exactly what Ecrire produces, a count followed by one block of four bytes per value, so the two
 * must change together.
 */
#include "kernel/TableauIndices.h"

#include <bit>

#include "core/objects/Parametre.h"

namespace brevanor {

// Ecrire and Lire move the memory of V as it stands, so the value 1 is the bytes 1, 0, 0, 0. A
// big-endian build would exchange reversed values, hence the stop at compile time.
static_assert(std::endian::native == std::endian::little, "the stream form holds the values as little-endian bytes");

BV_DEFINIR_CLASSE(TTableauIndices, TCustomTracable, ISerializable)

TTableauIndices* TTableauIndices::CreerCopie(const TTableauIndices* source) {
  // A null source gives an empty array, not nil.
  auto* t = Creer<TTableauIndices>();
  if (source != nullptr) t->Assigner(*source);
  return t;
}

// With 3 values here and 5 in the source, room for 8 is reserved. Merging an array with itself
// reserves nothing.
void TTableauIndices::Fusionner(const TTableauIndices& source) {
  // The storage grows to hold both counts even when every value is already present.
  if (V.Capacite() != 0 && &source != this) V.Reserver(V.Nombre() + source.V.Nombre());
  V.Fusionner(source.V);
}

void TTableauIndices::EnleverTableau(const TTableauIndices& source) {
  if (V.Nombre() == 0) return;
  for (std::int32_t j = 1; j <= source.GetNombreElements(); ++j) Enlever(source.Element(j));
}

TTableauIndices* TTableauIndices::Intersection(const TTableauIndices& autre) const {
  // The result takes its page step from the argument, not from this array; the caller receives a
  // new object.
  auto* r = Creer<TTableauIndices>(autre.GetPas());
  V.Intersection(autre.V, r->V);
  return r;
}

void TTableauIndices::AjouterValeurs(std::initializer_list<std::uint32_t> valeurs) {
  for (std::uint32_t v : valeurs) Inserer(v);
}

void TTableauIndices::AjouterValeurs(std::span<const std::uint32_t> valeurs) {
  for (std::uint32_t v : valeurs) Inserer(v);
}

void TTableauIndices::VersTableauCardinal(std::vector<std::uint32_t>& tableau) const {
  tableau.assign(V.Donnees(), V.Donnees() + V.Nombre());
}

void TTableauIndices::Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta*) {
  // The count, then the values as one block (a formatter with block sizes prefixes it).
  const std::int32_t Nombre = GetNombreElements();
  // Gives the formatter a valid address when the array is empty and the block has zero bytes.
  std::uint32_t vide = 0;
  f->EcrireEntier(Nombre);
  f->EcrireBloc(Nombre > 0 ? static_cast<const void*>(V.Donnees()) : &vide, Nombre * 4);
}

// The array is emptied first and its count set last, so a failed read throws and leaves it empty
// rather than half filled.
void TTableauIndices::Lire(IFormatter* f, const TClasseFormatSerialisationMeta*) {
  Vider();
  TraceActive = true;
  std::int32_t n = 0;
  if (f->LireEntier(n) != 4) throw platform::EErreurFlux(MsgErreurLectureFlux);
  // The count is checked against the bytes left before any memory is reserved for it. The product
  // is taken in 64 bits: a count of 1073741824 would give 0 in 32 bits and pass, but here gives
  // 4294967296.
  const std::int64_t restants = f->GetTaille() - f->GetPosition();
  if (n < 0 || 4 * static_cast<std::int64_t>(n) > restants) throw platform::EErreurFlux(MsgErreurLectureFlux);
  V.Reserver(static_cast<std::uint32_t>(n));
  std::uint32_t vide = 0;
  // LireBloc answers the whole size consumed, framing included: 3 values with a 4-byte prefix and
  // no end mark make 16.
  const std::int32_t attendu = f->GetTaillePrefixeBloc() + n * 4 + f->GetTailleFinBloc();
  if (f->LireBloc(n > 0 ? static_cast<void*>(V.Donnees()) : &vide, n * 4) != attendu)
    throw platform::EErreurFlux(MsgErreurLectureFlux);
  V.SetNombre(static_cast<std::uint32_t>(n));
}

std::string TTableauIndices::TracerProprietes(TCustomTraceur* traceur) {
  if (!TraceActive) return {};
  if (traceur == nullptr) traceur = TraceurParDefaut();
  std::string r = traceur->EcrireValeur("TaillePage", std::to_string(GetPas()));
  r += traceur->EcrireValeur("NombreMaxElements", std::to_string(GetNombreMaxElements()));
  r += traceur->EcrireValeur("NombreElements", std::to_string(GetNombreElements()));
  return r;
}

std::string TTableauIndices::TracerContenu(bool detaille, TCustomTraceur* traceur) {
  if (!TraceActive) return {};
  if (traceur == nullptr) traceur = TraceurParDefaut();
  // Without detail the values 4 and 9 give the single line "Elements = [4, 9]"; with detail each
  // gets its own block, one level deeper, and the level is restored after it.
  if (!detaille) {
    std::string ligne = "Elements = [";
    for (std::int32_t i = 1; i <= GetNombreElements(); ++i) {
      if (i > 1) ligne += ", ";
      ligne += std::to_string(Element(i));
    }
    return traceur->Ecrire(ligne + "]");
  }
  std::string r;
  for (std::int32_t i = 1; i <= GetNombreElements(); ++i) {
    r += traceur->Debut("Element", "CARDINAL");
    traceur->SetNiveau(traceur->GetNiveau() + 1);
    r += traceur->EcrireValeur("Valeur", std::to_string(Element(i)));
    traceur->SetNiveau(traceur->GetNiveau() - 1);
    r += traceur->Fin("Element");
  }
  return r;
}

std::string TTableauIndices::Tracer(bool detaille, TCustomTraceur* traceur) {
  return TracerBloc(*this, *this, detaille, traceur);
}

// Both associations go by class name, so TArrayOfNumero needs no include here.
void InitialiserTableauIndices() {
  EnregistrerClasse(TTableauIndices::ClasseStatique());
  // Object parameters may hold position arrays and record-number arrays.
  TAssociationNomClasse::Enregistrer(TParametreObject::ClasseStatique(), "TTableauIndices");
  TAssociationNomClasse::Enregistrer(TParametreObject::ClasseStatique(), "TArrayOfNumero");
}

}  // namespace brevanor
