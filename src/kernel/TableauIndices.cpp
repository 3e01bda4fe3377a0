#include "kernel/TableauIndices.h"

#include <algorithm>
#include <bit>
#include <climits>

#include "core/objets/Parametre.h"

namespace brevanor {

static_assert(std::endian::native == std::endian::little, "the stream form holds the values as little-endian bytes");

BV_DEFINIR_CLASSE(TTableauIndices, TCustomTracable, ISerializable)

TTableauIndices* TTableauIndices::CreerCopie(const TTableauIndices* source) {
  auto* t = Creer<TTableauIndices>();
  if (source != nullptr) t->Assigner(*source);
  return t;
}

void TTableauIndices::SetCapacite(std::int32_t capacite) {
  Capacite = capacite < 0 ? 0 : capacite;
  if (Capacite == 0) {
    std::vector<std::uint32_t>().swap(Valeurs);
  } else {
    Valeurs.resize(static_cast<std::size_t>(Capacite));
  }
  if (Nombre > Capacite) Nombre = Capacite;
}

void TTableauIndices::Reserver(std::int32_t n) {
  if (n <= Capacite) return;
  const std::int64_t pas = Pas;
  const std::int64_t c = Capacite + (static_cast<std::int64_t>(n) - Capacite + pas - 1) / pas * pas;
  SetCapacite(static_cast<std::int32_t>(std::min<std::int64_t>(c, INT32_MAX)));
}

void TTableauIndices::Vider() {
  Nombre = 0;
  SetCapacite(0);
}

std::int32_t TTableauIndices::Place(std::uint32_t valeur, bool& trouve) const {
  std::int32_t bas = 0;
  std::int32_t haut = Nombre + 1;
  while (haut > bas + 1) {
    const std::int32_t milieu = bas + (haut - bas) / 2;
    const std::uint32_t v = Element(milieu);
    if (valeur <= v) haut = milieu;
    if (v <= valeur) bas = milieu;
  }
  trouve = haut <= Nombre && Element(haut) == valeur;
  return haut;
}

bool TTableauIndices::Contient(std::uint32_t valeur) const {
  bool trouve = false;
  Place(valeur, trouve);
  return trouve;
}

bool TTableauIndices::Inserer(std::uint32_t valeur) {
  bool trouve = false;
  const std::int32_t place = Place(valeur, trouve);
  if (trouve) return false;
  return InsererA(valeur, place);
}

bool TTableauIndices::InsererAvecDoublon(std::uint32_t valeur) {
  bool trouve = false;
  return InsererA(valeur, Place(valeur, trouve));
}

bool TTableauIndices::AjouterEnFin(std::uint32_t valeur) { return InsererA(valeur, Nombre + 1); }

bool TTableauIndices::InsererA(std::uint32_t valeur, std::int32_t ordinal) {
  if (ordinal <= 0) return false;
  if (ordinal > Capacite || Nombre >= Capacite) Reserver(std::max(ordinal, Nombre + 1));
  const auto debut = Valeurs.begin();
  if (ordinal > Nombre) {
    std::fill(debut + Nombre, debut + ordinal - 1, 0u);
    Nombre = ordinal;
  } else {
    std::move_backward(debut + ordinal - 1, debut + Nombre, debut + Nombre + 1);
    ++Nombre;
  }
  Valeurs[static_cast<std::size_t>(ordinal - 1)] = valeur;
  return true;
}

void TTableauIndices::RetirerA(std::int32_t ordinal) {
  if (ordinal < 1 || ordinal > Nombre) return;
  const auto debut = Valeurs.begin();
  std::move(debut + ordinal, debut + Nombre, debut + ordinal - 1);
  --Nombre;
  if (Nombre == Capacite - Pas) SetCapacite(Capacite - Pas);
}

bool TTableauIndices::Enlever(std::uint32_t valeur) {
  bool trouve = false;
  const std::int32_t place = Place(valeur, trouve);
  if (trouve) RetirerA(place);
  return trouve;
}

void TTableauIndices::Assigner(const TTableauIndices& source) {
  if (&source == this) return;
  Nombre = 0;
  SetCapacite(source.Capacite);
  std::copy(source.Valeurs.begin(), source.Valeurs.end(), Valeurs.begin());
  Nombre = source.Nombre;
}

void TTableauIndices::AjouterTableau(const TTableauIndices& source) {
  if (Capacite == 0) {
    Assigner(source);
    return;
  }
  const std::int32_t n = source.Nombre;
  Reserver(Nombre + n);
  std::copy(source.Valeurs.begin(), source.Valeurs.begin() + n, Valeurs.begin() + Nombre);
  Nombre += n;
}

void TTableauIndices::Fusionner(const TTableauIndices& source) {
  if (Capacite == 0) {
    Assigner(source);
    return;
  }
  if (&source == this) return;
  Reserver(Nombre + source.Nombre);
  std::vector<std::uint32_t> r;
  r.reserve(static_cast<std::size_t>(Nombre + source.Nombre));
  std::int32_t i = 1;
  std::int32_t j = 1;
  while (i <= Nombre || j <= source.Nombre) {
    if (j > source.Nombre || (i <= Nombre && Element(i) <= source.Element(j))) {
      r.push_back(Element(i++));
    } else {
      r.push_back(source.Element(j++));
    }
    // A value of the source equal to the one just placed is already present.
    while (j <= source.Nombre && source.Element(j) == r.back()) ++j;
  }
  std::copy(r.begin(), r.end(), Valeurs.begin());
  Nombre = static_cast<std::int32_t>(r.size());
}

void TTableauIndices::EnleverTableau(const TTableauIndices& source) {
  if (Nombre == 0) return;
  for (std::int32_t j = 1; j <= source.Nombre; ++j) Enlever(source.Element(j));
}

void TTableauIndices::SupprimerDoublons() {
  std::int32_t garde = 0;
  for (std::int32_t i = 0; i < Nombre; ++i) {
    const std::uint32_t v = Valeurs[static_cast<std::size_t>(i)];
    if (std::find(Valeurs.begin(), Valeurs.begin() + garde, v) != Valeurs.begin() + garde) continue;
    Valeurs[static_cast<std::size_t>(garde++)] = v;
  }
  Nombre = garde;
}

bool TTableauIndices::EstInclusDans(const TTableauIndices& autre) const {
  std::int32_t j = 1;
  for (std::int32_t i = 1; i <= Nombre; ++i) {
    const std::uint32_t v = Element(i);
    while (j <= autre.Nombre && autre.Element(j) < v) ++j;
    if (j > autre.Nombre || autre.Element(j) != v) return false;
  }
  return true;
}

bool TTableauIndices::Intersecte(const TTableauIndices& autre) const {
  std::int32_t i = 1;
  std::int32_t j = 1;
  while (i <= Nombre && j <= autre.Nombre) {
    const std::uint32_t a = Element(i);
    const std::uint32_t b = autre.Element(j);
    if (a == b) return true;
    if (a < b) {
      ++i;
    } else {
      ++j;
    }
  }
  return false;
}

TTableauIndices* TTableauIndices::Intersection(const TTableauIndices& autre) const {
  auto* r = Creer<TTableauIndices>(autre.Pas);
  std::int32_t i = 1;
  std::int32_t j = 1;
  while (i <= Nombre && j <= autre.Nombre) {
    const std::uint32_t a = Element(i);
    const std::uint32_t b = autre.Element(j);
    if (a == b) {
      r->AjouterEnFin(a);
      ++i;
      ++j;
    } else if (a < b) {
      ++i;
    } else {
      ++j;
    }
  }
  return r;
}

void TTableauIndices::AjouterValeurs(std::initializer_list<std::uint32_t> valeurs) {
  for (std::uint32_t v : valeurs) Inserer(v);
}

void TTableauIndices::AjouterValeurs(std::span<const std::uint32_t> valeurs) {
  for (std::uint32_t v : valeurs) Inserer(v);
}

void TTableauIndices::VersTableauCardinal(std::vector<std::uint32_t>& tableau) const {
  tableau.assign(Valeurs.begin(), Valeurs.begin() + Nombre);
}

void TTableauIndices::Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta*) {
  // The count, then the values as one block (a formatter with block sizes prefixes it).
  std::uint32_t vide = 0;
  f->EcrireEntier(Nombre);
  f->EcrireBloc(Nombre > 0 ? static_cast<const void*>(Valeurs.data()) : &vide, Nombre * 4);
}

void TTableauIndices::Lire(IFormatter* f, const TClasseFormatSerialisationMeta*) {
  Vider();
  if (Pas == 0) Pas = PasParDefaut;
  TraceActive = true;
  std::int32_t n = 0;
  if (f->LireEntier(n) != 4) throw platform::EErreurFlux(MsgErreurLectureFlux);
  const std::int64_t restants = f->GetTaille() - f->GetPosition();
  if (n < 0 || 4 * static_cast<std::int64_t>(n) > restants) throw platform::EErreurFlux(MsgErreurLectureFlux);
  Reserver(n);
  std::uint32_t vide = 0;
  const std::int32_t attendu = f->GetTaillePrefixeBloc() + n * 4 + f->GetTailleFinBloc();
  if (f->LireBloc(n > 0 ? static_cast<void*>(Valeurs.data()) : &vide, n * 4) != attendu)
    throw platform::EErreurFlux(MsgErreurLectureFlux);
  Nombre = n;
}

std::string TTableauIndices::TracerProprietes(TCustomTraceur* traceur) {
  if (!TraceActive) return {};
  if (traceur == nullptr) traceur = TraceurParDefaut();
  std::string r = traceur->EcrireValeur("TaillePage", std::to_string(Pas));
  r += traceur->EcrireValeur("NombreMaxElements", std::to_string(Capacite));
  r += traceur->EcrireValeur("NombreElements", std::to_string(Nombre));
  return r;
}

std::string TTableauIndices::TracerContenu(bool detaille, TCustomTraceur* traceur) {
  if (!TraceActive) return {};
  if (traceur == nullptr) traceur = TraceurParDefaut();
  if (!detaille) {
    std::string ligne = "Elements = [";
    for (std::int32_t i = 1; i <= Nombre; ++i) {
      if (i > 1) ligne += ", ";
      ligne += std::to_string(Element(i));
    }
    return traceur->Ecrire(ligne + "]");
  }
  std::string r;
  for (std::int32_t i = 1; i <= Nombre; ++i) {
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

void InitialiserTableauIndices() {
  EnregistrerClasse(TTableauIndices::ClasseStatique());
  // Object parameters may hold position arrays and record-number arrays.
  TAssociationNomClasse::Enregistrer(TParametreObject::ClasseStatique(), "TTableauIndices");
  TAssociationNomClasse::Enregistrer(TParametreObject::ClasseStatique(), "TArrayOfNumero");
}

}  // namespace brevanor
