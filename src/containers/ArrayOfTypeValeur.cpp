/*
 * Implements saturating arithmetic and filtered copies on arrays of weekly values, and the
 * ownership rules of arrays that hold such arrays. Operations over a week set go through
 * ValeurSemaine and SetValeurSemaine, and additions all end in SommeSaturee. A filtered copy
 * travels as a TParametreDomaineInteger handed to Assigner, which the Copier functions consult
 * slot by slot. The outer array records what it must free in FPossedes: Adopter adds what the
 * slots hold, Recuperer frees what they no longer hold, so Adopter has to run before slots are
 * dropped.
 */
#include "containers/ArrayOfTypeValeur.h"

#include <algorithm>
#include <typeinfo>

#include "core/objects/BitSet.h"

namespace brevanor {

BV_DEFINIR_CLASSE_META(TParametreDomaineInteger, TCustomParametre, TParametreDomaineInteger::TMeta)
BV_INSTANCES_TABLEAU(, TMethodesTypeValeur)
BV_INSTANCE_VARIANTE(, TFixedArrayOf, TMethodesTypeValeur)
BV_DEFINIR_CLASSE(TFixedArrayOfTypeValeur, TFixedArrayOf<TMethodesTypeValeur>)
BV_INSTANCES_TABLEAU(, TMethodesArrayOfTypeValeur)
BV_INSTANCE_VARIANTE(, TFixedArrayOf, TMethodesArrayOfTypeValeur)
BV_DEFINIR_CLASSE(TFixedArrayOfArrayOfTypeValeur, TFixedArrayOf<TMethodesArrayOfTypeValeur>)

namespace {

constexpr std::int32_t DernierBitDomaine = TypeDomaineHebdomadaire::NombreBits - 1;

// A null context also fails the cast and throws, so callers test for null first when no context is
// acceptable.
const TParametreDomaineInteger& ContexteDomaine(TCustomParametre* contexte) {
  const auto* p = dynamic_cast<const TParametreDomaineInteger*>(contexte);
  if (p == nullptr) throw platform::EConversionInvalide();
  return *p;
}

// Runs f (week) for each week 1 to 55 of the domain, in increasing order.
template <class F>
void PourSemaines(const TypeDomaineHebdomadaire& domaine, F&& f) {
  // Starts at 1 because bit 0 of the set stands for no week.
  for (std::int32_t s = 1; s <= DernierBitDomaine; ++s)
    if (domaine.Contient(s)) f(static_cast<std::uint8_t>(s));
}

}  // namespace

void TParametreDomaineInteger::Assigner(TCustomParametre* source) {
  // The exact class is required, derived classes included in the refusal; this makes the
  // static_casts below valid.
  if (source == nullptr || &source->Classe() != &Classe()) throw std::bad_cast();
  TCustomParametre::Assigner(source);
  Domaine = static_cast<TParametreDomaineInteger*>(source)->Domaine;
  Valeur = static_cast<TParametreDomaineInteger*>(source)->Valeur;
}

// --- Week values -----------------------------------------------------------------------

void TMethodesTypeValeur::Copier(TypeValeur element, TypeValeur& copie, TCustomParametre* contexte) {
  if (contexte == nullptr) {
    copie = element;
    return;
  }
  const TParametreDomaineInteger& p = ContexteDomaine(contexte);
  // Positions count from 0 and weeks from 1: position 4 is week 5. The 64-bit sum keeps the + 1
  // from overflowing.
  const std::int64_t semaine = static_cast<std::int64_t>(p.GetPosition()) + 1;
  // Returning without writing is what leaves the destination's own value in place.
  if (semaine > DernierBitDomaine || !p.Domaine.Contient(static_cast<std::int32_t>(semaine))) return;
  if (p.Valeur == TParametreDomaineInteger::ValeurQuelconque || element == p.Valeur) copie = element;
}

std::string TMethodesTypeValeur::Tracer(TypeValeur e, bool, TCustomTraceur* traceur) {
  if (traceur == nullptr) traceur = TraceurParDefaut();
  const auto bits = static_cast<std::uint32_t>(e);
  // The words go through uint16_t to keep their bit patterns: 65538 (0x00010002) gives (2, 1), and
  // -1 gives (-1, -1).
  const auto bas = static_cast<std::int16_t>(static_cast<std::uint16_t>(bits & 0xFFFFu));
  const auto haut = static_cast<std::int16_t>(static_cast<std::uint16_t>(bits >> 16));
  std::string r = traceur->Ecrire("Val = " + std::to_string(e));
  r += traceur->Ecrire(", Ens = " + TMethodesBitSet::EnTexte(BitSet{bits}));
  r += traceur->Ecrire(", Mots = (" + std::to_string(bas) + ", " + std::to_string(haut) + ")");
  return r;
}

TypeValeur TFixedArrayOfTypeValeur::SommeSaturee(TypeValeur v, TypeValeur a) {
  if (a == 0) return v;
  if (v >= 0) {
    // The test subtracts from the limit so that it cannot overflow itself: for v = 2147483640 and
    // a = 10 the limit is 2147483637, so the result is plus infinity.
    if (a >= 0 && v > EntierPlusInfini - a) return EntierPlusInfini;
  } else if (v <= EntierMoinsInfini) {
    return v;
  }
  // v + a lies within 64 bits; at or below minus infinity it is minus infinity.
  const std::int64_t somme = static_cast<std::int64_t>(v) + a;
  // Only the lower bound needs a test here, since sums too large were caught above. Plus infinity
  // with a = -5 gives the finite 2147483642.
  return somme <= EntierMoinsInfini ? EntierMoinsInfini : static_cast<TypeValeur>(somme);
}

TypeValeur TFixedArrayOfTypeValeur::ExtremumSurDomaine(const TypeDomaineHebdomadaire& domaine, bool maximum) const {
  // Starting from the opposite extreme lets the first week visited replace it.
  TypeValeur r = maximum ? EntierMoinsInfini : EntierPlusInfini;
  PourSemaines(domaine, [&](std::uint8_t s) {
    const TypeValeur v = ValeurSemaine(s);
    r = maximum ? std::max(r, v) : std::min(r, v);
  });
  return r;
}

void TFixedArrayOfTypeValeur::AffecterSurDomaine(const TypeDomaineHebdomadaire& domaine, TypeValeur valeur) {
  // Weeks 53 to 55 in the domain make a 52-slot array grow.
  PourSemaines(domaine, [&](std::uint8_t s) { SetValeurSemaine(s, valeur); });
}

void TFixedArrayOfTypeValeur::RemplirSelonDomaine(TypeValeur valeur, const TypeDomaineHebdomadaire& domaine) {
  const std::int32_t n = NombreTotalElements();
  // Slot s holds week s + 1. The loop follows the array's size, so unlike AffecterSurDomaine it
  // never grows the array, and it overwrites weeks outside the domain.
  for (std::int32_t s = 0; s < n; ++s) SetElement(domaine.Contient(s + 1) ? valeur : 0, s);
}

void TFixedArrayOfTypeValeur::RemplacerSurDomaine(TypeValeur ancienne, TypeValeur nouvelle,
                                                  const TypeDomaineHebdomadaire& domaine) {
  PourSemaines(domaine, [&](std::uint8_t s) {
    // A week beyond the last slot reads 0, so it matches when ancienne is 0 and the store then
    // grows the array.
    if (ValeurSemaine(s) == ancienne) SetValeurSemaine(s, nouvelle);
  });
}

void TFixedArrayOfTypeValeur::AjouterSemaine(TypeValeur valeur, std::uint8_t semaine) {
  // Leaving early also avoids a store, which would grow the array for a week beyond its last slot.
  if (valeur == 0) return;
  SetValeurSemaine(semaine, SommeSaturee(ValeurSemaine(semaine), valeur));
}

void TFixedArrayOfTypeValeur::AjouterSurDomaine(TypeValeur valeur, const TypeDomaineHebdomadaire& domaine) {
  if (valeur == 0) return;
  PourSemaines(domaine, [&](std::uint8_t s) { AjouterSemaine(valeur, s); });
}

void TFixedArrayOfTypeValeur::AjouterTableauSurDomaine(const TFixedArrayOfTypeValeur& autre,
                                                       const TypeDomaineHebdomadaire& domaine) {
  PourSemaines(domaine, [&](std::uint8_t s) { AjouterSemaine(autre.ValeurSemaine(s), s); });
}

void TFixedArrayOfTypeValeur::MaximumTableauSurDomaine(const TFixedArrayOfTypeValeur& autre,
                                                       const TypeDomaineHebdomadaire& domaine) {
  // Stops at week 52 rather than using PourSemaines, so weeks 53 to 55 of the domain are ignored.
  for (std::int32_t s = 1; s <= NombreSemaines; ++s) {
    if (!domaine.Contient(s)) continue;
    const auto semaine = static_cast<std::uint8_t>(s);
    const TypeValeur v = autre.ValeurSemaine(semaine);
    if (v > ValeurSemaine(semaine)) SetValeurSemaine(semaine, v);
  }
}

bool TFixedArrayOfTypeValeur::RetirerSemaine(TypeValeur valeur, std::uint8_t semaine) {
  if (valeur == 0) return true;
  const TypeValeur v = ValeurSemaine(semaine);
  if (v <= 0) return true;
  // Strictly greater: 10 less 4 leaves 6 and returns true, while 4 less 4 or 3 less 5 falls
  // through to store 0 and return false.
  if (v > valeur) {
    // A negative value taken away adds: kept within plus infinity.
    const std::int64_t reste = static_cast<std::int64_t>(v) - valeur;
    SetValeurSemaine(semaine, static_cast<TypeValeur>(std::min<std::int64_t>(reste, EntierPlusInfini)));
    return true;
  }
  SetValeurSemaine(semaine, 0);
  return false;
}

void TFixedArrayOfTypeValeur::RetirerSurDomaine(TypeValeur valeur, const TypeDomaineHebdomadaire& domaine,
                                                TypeDomaineHebdomadaire& epuisees) {
  // Cleared before domaine is read, so the two arguments must be distinct objects. It stays empty
  // when valeur is 0.
  epuisees = {};
  if (valeur == 0) return;
  PourSemaines(domaine, [&](std::uint8_t s) {
    if (!RetirerSemaine(valeur, s)) epuisees.Inclure(s);
  });
}

void TFixedArrayOfTypeValeur::AssignerSurDomaine(TFixedArrayOfTypeValeur* source, const TypeDomaineHebdomadaire& domaine,
                                                 TypeValeur valeur) {
  // The context is built as a temporary that the thread's collector takes over, hence no release
  // here.
  Assigner(source, Creer<TParametreDomaineInteger>(domaine, valeur));
}

// --- Arrays of week-value arrays -------------------------------------------------------

void TMethodesArrayOfTypeValeur::Copier(TFixedArrayOfTypeValeur* element, TFixedArrayOfTypeValeur*& copie,
                                        TCustomParametre* contexte) {
  // The context is checked before anything is allocated, so a wrong class throws with the slot
  // untouched.
  const TParametreDomaineInteger* p = contexte != nullptr ? &ContexteDomaine(contexte) : nullptr;
  if (copie == nullptr) copie = Creer<TFixedArrayOfTypeValeur>();
  if (element == nullptr) {
    // A null source empties the destination array instead of removing it, so the slot keeps its
    // array.
    copie->Vider();
  } else if (p == nullptr) {
    copie->Assigner(element);
  } else {
    copie->AssignerSurDomaine(element, p->Domaine, p->Valeur);
  }
}

TFixedArrayOfTypeValeur* TMethodesArrayOfTypeValeur::Lire(IFormatter* f, const TClasseFormatSerialisationMeta*) {
  // The holder frees the object if the class check throws; ownership passes to the caller only at
  // release().
  TPossede<TObject> o(f->LireObjet());
  if (o == nullptr) return nullptr;
  auto* tableau = dynamic_cast<TFixedArrayOfTypeValeur*>(o.get());
  if (tableau == nullptr) throw platform::EConversionInvalide();
  (void)o.release();
  return tableau;
}

std::string TMethodesArrayOfTypeValeur::Tracer(TFixedArrayOfTypeValeur* e, bool detaille, TCustomTraceur* traceur) {
  if (traceur == nullptr) traceur = TraceurParDefaut();
  return e != nullptr ? e->Tracer(detaille, traceur) : traceur->Ecrire("NIL");
}

TFixedArrayOfArrayOfTypeValeur::TFixedArrayOfArrayOfTypeValeur(std::int32_t nombre) : TFixedArrayOf(nombre) {
  for (std::int32_t i = 0; i < NombreTotalElements(); ++i) SetElement(Creer<TFixedArrayOfTypeValeur>(), i);
  Adopter();
}

TFixedArrayOfArrayOfTypeValeur::~TFixedArrayOfArrayOfTypeValeur() {
  // Picks up arrays placed in slots since the last adoption. As FPossedes is a set, an array found
  // in two slots is freed once.
  Adopter();
  for (TFixedArrayOfTypeValeur* e : FPossedes) e->Free();
}

// Only adds: an array that has left its slot stays recorded until Recuperer or the destructor
// frees it.
void TFixedArrayOfArrayOfTypeValeur::Adopter() {
  const std::int32_t n = NombreTotalElements();
  for (std::int32_t s = 0; s < n; ++s)
    if (TFixedArrayOfTypeValeur* e = GetElement(s)) FPossedes.insert(e);
}

void TFixedArrayOfArrayOfTypeValeur::Recuperer() {
  std::set<TFixedArrayOfTypeValeur*> presents;
  const std::int32_t n = NombreTotalElements();
  for (std::int32_t s = 0; s < n; ++s)
    if (TFixedArrayOfTypeValeur* e = GetElement(s)) presents.insert(e);
  // With A, B and C owned and only A and C still in slots, B is freed and the set becomes {A, C}.
  for (TFixedArrayOfTypeValeur* e : FPossedes)
    if (!presents.contains(e)) e->Free();
  FPossedes = std::move(presents);
}

void TFixedArrayOfArrayOfTypeValeur::Vider() {
  const std::int32_t n = NombreTotalElements();
  for (std::int32_t s = 0; s < n; ++s)
    if (TFixedArrayOfTypeValeur* e = GetElement(s)) e->Vider();
}

void TFixedArrayOfArrayOfTypeValeur::SetNombreTotalElements(std::int32_t n) {
  // Must precede the resize: once the slots are dropped, arrays not yet recorded could no longer
  // be found. Going from 3 slots to 1 then frees the other two arrays in Recuperer.
  Adopter();
  TFixedArrayOf::SetNombreTotalElements(n);
  Recuperer();
}

void TFixedArrayOfArrayOfTypeValeur::Lire(IFormatter* f, const TClasseFormatSerialisationMeta* serialiseur) {
  // Frees the current arrays before reading fills the slots with new ones.
  SetNombreTotalElements(0);
  TFixedArrayOf::Lire(f, serialiseur);
}

void TFixedArrayOfArrayOfTypeValeur::Assigner(TCustomArray* source, TCustomParametre* contexte) {
  // A copy that fails midway may already have created arrays in empty slots; they are adopted
  // before the exception goes on.
  try {
    TFixedArrayOf::Assigner(source, contexte);
  } catch (...) {
    Adopter();
    throw;
  }
  Adopter();
}

// Shared loop of the two public operations below, which differ only in the member function passed.
// Indexes beyond the shorter array and null slots are skipped.
void TFixedArrayOfArrayOfTypeValeur::AppliquerSurDomaine(
    const TFixedArrayOfArrayOfTypeValeur& autre, const TypeDomaineHebdomadaire& domaine,
    void (TFixedArrayOfTypeValeur::*operation)(const TFixedArrayOfTypeValeur&, const TypeDomaineHebdomadaire&)) {
  if (domaine.EstVide()) return;
  const std::int32_t n = std::min(NombreTotalElements(), autre.NombreTotalElements());
  for (std::int32_t i = 0; i < n; ++i) {
    TFixedArrayOfTypeValeur* e = GetElement(i);
    const TFixedArrayOfTypeValeur* o = autre.GetElement(i);
    if (e != nullptr && o != nullptr) (e->*operation)(*o, domaine);
  }
}

void TFixedArrayOfArrayOfTypeValeur::AjouterTableauSurDomaine(const TFixedArrayOfArrayOfTypeValeur& autre,
                                                              const TypeDomaineHebdomadaire& domaine) {
  AppliquerSurDomaine(autre, domaine, &TFixedArrayOfTypeValeur::AjouterTableauSurDomaine);
}

void TFixedArrayOfArrayOfTypeValeur::MaximumTableauSurDomaine(const TFixedArrayOfArrayOfTypeValeur& autre,
                                                              const TypeDomaineHebdomadaire& domaine) {
  AppliquerSurDomaine(autre, domaine, &TFixedArrayOfTypeValeur::MaximumTableauSurDomaine);
}

void InitialiserArrayOfTypeValeur() {
  EnregistrerClasse(TFixedArrayOfTypeValeur::ClasseStatique());
  EnregistrerClasse(TFixedArrayOfArrayOfTypeValeur::ClasseStatique());
}

}  // namespace brevanor
