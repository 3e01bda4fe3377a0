/*
 * Stores named, typed values in a list sorted by name, where a value may itself be a nested bag
 * reached by a dotted path. Additions and replacements go through Poser, which builds missing bags
 * on the way; lookups walk the path with the same splitting and binary search. What a lookup hands
 * out is a view: its text is copied, but its nested bag still belongs to the entry. Storing a view
 * turns it into a deep copy, and the possede_ flag is what tells the two cases apart. The
 * enumerator walks nested bags in depth and gives full dotted names.
 */
#include "ui/kit/models/Proprietes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/objects/Format.h"
#include "platform/Collation.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TProprietes, TObject)
BV_DEFINIR_CLASSE(TProprietes::TValeurProp, TObject)
BV_DEFINIR_CLASSE(TProprietes::TEnumerateurProprietes, TObject)

namespace {

// An exchange through a value the bag finds (reading leaves the variable alone when absent)
// or adds (writing).
template <class T, class Lire, class Valeur>
void proprietesEchanger(TProprietes& p, std::string_view chemin, T& v, TSensEchange sens, Lire lire,
                        Valeur valeur) {
  // A direction other than these two does nothing. Writing uses Ajouter, so exchanging the same
  // path twice into one bag raises the duplicate error.
  if (sens == seLire) {
    TypeValeurProp lu;
    if (p.Trouver(chemin, lu)) v = lire(lu);
  } else if (sens == seEcrire) {
    p.Ajouter(chemin, valeur(v));
  }
}

constexpr std::string_view MsgPropTypeMismatch = "Type mismatch : %d attendu %d trouvé";
constexpr std::string_view MsgPropSeparateur = "Séparateur \"%s\" mal placé dans \"%s\"";
constexpr std::string_view MsgPropPathLecture = "Path invalide : sous-propriété de type %d et non %d (tvProprietes)";
constexpr std::string_view MsgPropPathEcriture = "Path invalide : sous-propriete de type %d et non %d (tvProprietes)";
constexpr std::string_view MsgPropNonTrouvee = "Propriété non trouvée : %s";
constexpr std::string_view MsgPropIndexHorsLimites = "Index propriété hors limites (%d)";
constexpr std::string_view MsgPropDoublon = "Propriété déjà présente : %s";
constexpr std::string_view MsgPropIndexNegatif = "Index de liste hors limites (%d)";

// The first name of a dotted path and the rest (empty when there is no dot).
void DecouperCheminProprietes(std::string_view chemin, std::string_view& premier, std::string_view& reste) {
  // Only the first dot is cut: "a.b.c" gives "a" and "b.c", and the caller loops on the rest. Both
  // results point into chemin, so its text must outlive them. A doubled dot is caught one round
  // later, when the rest starts with a dot.
  const std::size_t point = chemin.find('.');
  if (point == 0) throw EExceptionProprietePathInvalide(Formater(MsgPropSeparateur, {".", chemin}));
  if (point == std::string_view::npos) {
    premier = chemin;
    reste = {};
  } else {
    premier = chemin.substr(0, point);
    reste = chemin.substr(point + 1);
  }
}

}  // namespace

// ---- Value records

TypeValeurProp::TypeValeurProp(const TypeValeurProp& autre)
    : possede_(autre.possede_), genre_(autre.genre_), entier_(autre.entier_), reel_(autre.reel_),
      ensemble_(autre.ensemble_), texte_(autre.texte_), bloc_(autre.bloc_), sac_(autre.sac_) {
  // A temporary's copy holds a bag of its own, so that each copy is released once.
  if (!autre.possede_ && autre.sacDetenu_ != nullptr) {
    sacDetenu_ = autre.sacDetenu_->Copier();
    // The initialiser list copied the other record's pointer; it must now designate the new bag,
    // or it would dangle once the other record is gone.
    sac_ = sacDetenu_.get();
  }
}

TypeValeurProp& TypeValeurProp::operator=(const TypeValeurProp& autre) {
  // The copy is complete before the target changes, so an exception during a deep copy leaves the
  // old value in place.
  if (this != &autre) *this = TypeValeurProp(autre);
  return *this;
}

TypeValeurProp::~TypeValeurProp() = default;

// Typed readers rely on this strict test: no conversion is made between kinds, so a value stored
// as tvInteger raises an error when read as a Cardinal.
void TProprietes::VerifierGenre(const TypeValeurProp& valeur, TypeGenreProp attendu) {
  if (valeur.Genre() != attendu)
    throw EExceptionProprieteTypeMismatch(Formater(MsgPropTypeMismatch, {static_cast<int>(attendu), static_cast<int>(valeur.Genre())}));
}

std::int32_t TypeValeurProp::Entier() const {
  TProprietes::VerifierGenre(*this, tvInteger);
  return static_cast<std::int32_t>(entier_);
}
std::uint32_t TypeValeurProp::Cardinal() const {
  TProprietes::VerifierGenre(*this, tvCardinal);
  // Integers of the different kinds and booleans share the 64-bit entier_, so 3000000000 is held
  // as a positive number and this cast gives it back unchanged.
  return static_cast<std::uint32_t>(entier_);
}
std::int64_t TypeValeurProp::Int64() const {
  TProprietes::VerifierGenre(*this, tvInt64);
  return entier_;
}
double TypeValeurProp::Extended() const {
  TProprietes::VerifierGenre(*this, tvExtended);
  return reel_;
}
std::string TypeValeurProp::Chaine() const {
  TProprietes::VerifierGenre(*this, tvString);
  return texte_;
}
bool TypeValeurProp::Booleen() const { return OctetBooleen() != 0; }
std::uint8_t TypeValeurProp::OctetBooleen() const {
  TProprietes::VerifierGenre(*this, tvBoolean);
  return static_cast<std::uint8_t>(entier_);
}
// The caller receives a borrowed pointer: the bag dies with the entry or the temporary record that
// holds it.
TProprietes* TypeValeurProp::Proprietes() const {
  TProprietes::VerifierGenre(*this, tvProprietes);
  return sac_;
}
// No kind test here: a value without a block gives an empty span. The span points into a shared
// block and must not outlive the last record holding it.
std::span<const std::uint8_t> TypeValeurProp::Bloc() const {
  if (bloc_ == nullptr) return {};
  return *bloc_;
}

const std::array<std::uint8_t, 32>& TypeValeurProp::Ensemble() const {
  TProprietes::VerifierGenre(*this, tvSet);
  return ensemble_;
}
double TypeValeurProp::DateTime() const {
  TProprietes::VerifierGenre(*this, tvDateTime);
  return reel_;
}

TypeValeurProp ValeurPropEntier(std::int32_t v) {
  TypeValeurProp r(tvInteger);
  r.entier_ = v;
  return r;
}
TypeValeurProp ValeurPropCardinal(std::uint32_t v) {
  TypeValeurProp r(tvCardinal);
  r.entier_ = v;
  return r;
}
TypeValeurProp ValeurPropInt64(std::int64_t v) {
  TypeValeurProp r(tvInt64);
  r.entier_ = v;
  return r;
}
TypeValeurProp ValeurPropExtended(double v) {
  TypeValeurProp r(tvExtended);
  r.reel_ = v;
  return r;
}
TypeValeurProp ValeurPropChaine(std::string_view v) {
  TypeValeurProp r(tvString);
  // Text is cut at its first null character; without one, find answers npos and substr keeps the
  // whole text.
  r.texte_ = std::string(v.substr(0, v.find('\0')));
  return r;
}
TypeValeurProp ValeurPropBooleen(std::uint8_t v) {
  TypeValeurProp r(tvBoolean);
  r.entier_ = v;
  return r;
}
TypeValeurProp ValeurPropProprietes(TPossede<TProprietes> sac) {
  TypeValeurProp r(tvProprietes);
  // A null bag is replaced by an empty one, so a record built here has a bag to point to.
  r.sacDetenu_ = sac != nullptr ? std::move(sac) : CreerPossede<TProprietes>();
  r.sac_ = r.sacDetenu_.get();
  return r;
}
TypeValeurProp ValeurPropDateTime(double v) {
  TypeValeurProp r(tvDateTime);
  r.reel_ = v;
  return r;
}

bool ValeursPropEgales(const TypeValeurProp& a, const TypeValeurProp& b) {
  // Comparing kinds first also keeps the typed readers below from raising a mismatch: an Integer 5
  // and a Cardinal 5 are simply different.
  if (a.Genre() != b.Genre()) return false;
  switch (a.Genre()) {
    case tvInteger: return a.Entier() == b.Entier();
    case tvCardinal: return a.Cardinal() == b.Cardinal();
    case tvInt64: return a.Int64() == b.Int64();
    // Raw bytes are compared, so 1 and 255 differ here although Booleen answers true for both.
    case tvBoolean: return a.OctetBooleen() == b.OctetBooleen();
    case tvExtended: {
      const double x = a.Extended(), y = b.Extended();
      // The tolerance grows with the larger magnitude but never falls below 1e-16: 0 and 5e-17 are
      // equal, 0 and 2e-16 are not.
      const double tolerance = std::max(1e-16 * std::max(std::fabs(x), std::fabs(y)), 1e-16);
      return x == y || std::fabs(x - y) <= tolerance;
    }
    case tvString: return a.Chaine() == b.Chaine();
    // Nested bags are equal only when they are the same object; two bags with identical entries
    // are different.
    case tvProprietes: return a.Proprietes() == b.Proprietes();
    case tvSet: return a.Ensemble() == b.Ensemble();
    case tvBlob: return std::ranges::equal(a.Bloc(), b.Bloc());
    // Dates are compared exactly, without the tolerance given to tvExtended.
    case tvDateTime: return a.DateTime() == b.DateTime();
  }
  return false;
}

// ---- Stored values

TProprietes::TValeurProp::~TValeurProp() = default;

// A temporary gives up its contents by a move, while a view is detached first, so that the stored
// value shares neither bag nor block with the entry it was read from.
TPossede<TProprietes::TValeurProp> TProprietes::TValeurProp::Create(TypeValeurProp valeur) {
  auto v = CreerPossede<TValeurProp>();
  if (valeur.possede_) {
    // A view: the text was copied with the record; the block and the nested bag are copied deep.
    valeur.possede_ = false;
    if (valeur.bloc_ != nullptr) valeur.bloc_ = std::make_shared<const std::vector<std::uint8_t>>(*valeur.bloc_);
    if (valeur.genre_ == tvProprietes) {
      valeur.sacDetenu_ = valeur.sac_ != nullptr ? valeur.sac_->Copier() : CreerPossede<TProprietes>();
      valeur.sac_ = valeur.sacDetenu_.get();
    } else {
      valeur.sac_ = nullptr;
    }
  }
  v->valeur_ = std::move(valeur);
  // From here on, copying the record gives a view that borrows the nested bag instead of
  // duplicating it.
  v->valeur_.possede_ = true;
  return v;
}

TPossede<TProprietes::TValeurProp> TProprietes::TValeurProp::CreateEnsemble(const void* octets, int taille) {
  auto v = CreerPossede<TValeurProp>();
  v->valeur_.genre_ = tvSet;
  v->valeur_.possede_ = true;
  // A size of 40 copies 32 bytes, and a negative size copies none, in which case octets is not
  // read.
  const int n = std::clamp(taille, 0, 32);
  if (n > 0) std::memcpy(v->valeur_.ensemble_.data(), octets, static_cast<std::size_t>(n));
  return v;
}

TPossede<TProprietes::TValeurProp> TProprietes::TValeurProp::CreateBlob(const void* octets, std::uint32_t longueur) {
  auto v = CreerPossede<TValeurProp>();
  v->valeur_.genre_ = tvBlob;
  v->valeur_.possede_ = true;
  const auto* p = static_cast<const std::uint8_t*>(octets);
  v->valeur_.bloc_ = std::make_shared<const std::vector<std::uint8_t>>(p, p + longueur);
  return v;
}

// ---- The bag

TProprietes::~TProprietes() { Vider(); }

void TProprietes::Vider() {
  // Emptied first, so that the bag is consistent while the values are destroyed.
  std::vector<TEntree> anciens;
  anciens.swap(noms_);
}

// Finds the first name not below nom, which is its place when present and its insertion point
// otherwise: in a, c, e a search for d answers 2 with trouve false. The list must stay sorted by
// this same comparison, or existing names would be missed. Names that compare equal count as one
// property.
std::size_t TProprietes::Chercher(std::string_view nom, bool& trouve) const {
  std::size_t bas = 0, haut = noms_.size();
  while (bas < haut) {
    const std::size_t milieu = bas + (haut - bas) / 2;
    if (platform::ComparerTexteLocale(noms_[milieu].Nom, nom) < 0)
      bas = milieu + 1;
    else
      haut = milieu;
  }
  trouve = bas < noms_.size() && platform::ComparerTexteLocale(noms_[bas].Nom, nom) == 0;
  return bas;
}

// Walks to the bag that must hold the last name, creating absent bags on the way, then inserts or
// replaces there. For "a.b.c", a and b are entered or created and c receives the value.
void TProprietes::Poser(std::string_view chemin, TPossede<TValeurProp> valeur, bool remplacer) {
  // The value object is freed with its heap part on any failure (it is owned here).
  TProprietes* sac = this;
  std::string_view premier, reste;
  for (;;) {
    DecouperCheminProprietes(chemin, premier, reste);
    // On leaving the loop, premier is the last name and sac the bag it belongs to.
    if (reste.empty()) break;
    bool trouve = false;
    const std::size_t i = sac->Chercher(premier, trouve);
    if (trouve) {
      const TypeValeurProp& v = sac->noms_[i].Valeur->valeur_;
      // An existing plain value on the way is never turned into a bag, even when remplacer is
      // true.
      if (v.genre_ != tvProprietes)
        throw EExceptionProprietePathInvalide(Formater(MsgPropPathEcriture, {static_cast<int>(v.genre_), static_cast<int>(tvProprietes)}));
      sac = v.sac_;
    } else {
      auto nouveau = TValeurProp::Create(ValeurPropProprietes(CreerPossede<TProprietes>()));
      // Taken before nouveau is moved into the list; the nested bag is a separate object that the
      // move does not relocate, so the pointer stays good after the insertion.
      TProprietes* suivant = nouveau->valeur_.sac_;
      sac->noms_.insert(sac->noms_.begin() + static_cast<std::ptrdiff_t>(i), TEntree{std::string(premier), std::move(nouveau)});
      sac = suivant;
    }
    chemin = reste;
  }
  bool trouve = false;
  const std::size_t i = sac->Chercher(premier, trouve);
  if (trouve) {
    if (!remplacer) throw EExceptionListeProprietes(Formater(MsgPropDoublon, {premier}));
    // The old value is held aside so that the entry already has its new value when the old one,
    // perhaps a whole bag, is destroyed.
    TPossede<TValeurProp> ancien = std::move(sac->noms_[i].Valeur);
    sac->noms_[i].Valeur = std::move(valeur);
    return;  // the former value is destroyed here
  }
  // Inserting at the index given by Chercher keeps the names sorted.
  sac->noms_.insert(sac->noms_.begin() + static_cast<std::ptrdiff_t>(i), TEntree{std::string(premier), std::move(valeur)});
}

void TProprietes::Ajouter(std::string_view chemin, TypeValeurProp valeur) { Poser(chemin, TValeurProp::Create(std::move(valeur)), false); }
void TProprietes::Ajouter(std::string_view chemin, TPossede<TValeurProp> valeur) { Poser(chemin, std::move(valeur), false); }
// Create runs before Poser, so a view read from the very entry being replaced is detached before
// that entry's old value is destroyed.
void TProprietes::Modifier(std::string_view chemin, TypeValeurProp valeur) { Poser(chemin, TValeurProp::Create(std::move(valeur)), true); }
void TProprietes::Modifier(std::string_view chemin, TPossede<TValeurProp> valeur) { Poser(chemin, std::move(valeur), true); }
void TProprietes::AjouterEnsemble(std::string_view chemin, const void* octets, int taille) {
  Poser(chemin, TValeurProp::CreateEnsemble(octets, taille), false);
}
void TProprietes::ModifierEnsemble(std::string_view chemin, const void* octets, int taille) {
  Poser(chemin, TValeurProp::CreateEnsemble(octets, taille), true);
}

// A name absent at any level answers false and leaves valeur alone, but going through a plain
// value raises an error: with a = 5, "b.c" answers false and "a.c" throws.
bool TProprietes::Trouver(std::string_view chemin, TypeValeurProp& valeur) const {
  const TProprietes* sac = this;
  for (;;) {
    std::string_view premier, reste;
    DecouperCheminProprietes(chemin, premier, reste);
    bool trouve = false;
    const std::size_t i = sac->Chercher(premier, trouve);
    if (!trouve) return false;
    const TypeValeurProp& v = sac->noms_[i].Valeur->valeur_;
    if (reste.empty()) {
      // The nested bag is borrowed: changes made through it show in this bag, and the pointer
      // dangles once the entry is replaced or removed.
      valeur = v;  // a view
      return true;
    }
    if (v.genre_ != tvProprietes)
      throw EExceptionProprietePathInvalide(Formater(MsgPropPathLecture, {static_cast<int>(v.genre_), static_cast<int>(tvProprietes)}));
    sac = v.sac_;
    chemin = reste;
  }
}

TypeValeurProp TProprietes::Lire(std::string_view chemin) const {
  TypeValeurProp v;
  if (!Trouver(chemin, v)) throw EExceptionProprieteInexistante(Formater(MsgPropNonTrouvee, {chemin}));
  return v;
}

bool TProprietes::Existe(std::string_view chemin) const {
  // As Trouver, but a path through an entry that is not a nested bag names nothing.
  const TProprietes* sac = this;
  for (;;) {
    std::string_view premier, reste;
    DecouperCheminProprietes(chemin, premier, reste);
    bool trouve = false;
    const std::size_t i = sac->Chercher(premier, trouve);
    if (!trouve) return false;
    if (reste.empty()) return true;
    const TypeValeurProp& v = sac->noms_[i].Valeur->valeur_;
    if (v.genre_ != tvProprietes) return false;
    sac = v.sac_;
    chemin = reste;
  }
}

// The default serves only for an absent name; a value of another kind still raises a mismatch. The
// three readers below follow the same rule.
std::int32_t TProprietes::LireEntier(std::string_view chemin, std::int32_t defaut) const {
  TypeValeurProp v;
  return Trouver(chemin, v) ? v.Entier() : defaut;
}
std::uint32_t TProprietes::LireCardinal(std::string_view chemin, std::uint32_t defaut) const {
  TypeValeurProp v;
  return Trouver(chemin, v) ? v.Cardinal() : defaut;
}
bool TProprietes::LireBooleen(std::string_view chemin, bool defaut) const {
  TypeValeurProp v;
  return Trouver(chemin, v) ? v.Booleen() : defaut;
}
std::string TProprietes::LireChaine(std::string_view chemin, std::string_view defaut) const {
  TypeValeurProp v;
  return Trouver(chemin, v) ? v.Chaine() : std::string(defaut);
}

bool TProprietes::LireEnsemble(std::string_view chemin, void* destination, int taille) const {
  TypeValeurProp v;
  if (!Trouver(chemin, v)) return false;
  // A size below 32 reads only the first bytes of the set; with a larger one, the destination
  // beyond 32 bytes is left untouched.
  const int n = std::clamp(taille, 0, 32);  // never past the 32 stored bytes
  if (n > 0) std::memcpy(destination, v.ensemble_.data(), static_cast<std::size_t>(n));
  return true;
}

// Removes the entry and hands its nested bag to the caller, who then owns it. The entry goes even
// when it holds a plain value, and the bags along the path stay, even if left empty.
TPossede<TProprietes> TProprietes::Extraire(std::string_view chemin) {
  TProprietes* sac = this;
  for (;;) {
    std::string_view premier, reste;
    DecouperCheminProprietes(chemin, premier, reste);
    bool trouve = false;
    const std::size_t i = sac->Chercher(premier, trouve);
    if (!trouve) return nullptr;
    TypeValeurProp& v = sac->noms_[i].Valeur->valeur_;
    if (reste.empty()) {
      // Ownership must be taken before the erase, which would otherwise destroy the bag with its
      // entry.
      TPossede<TProprietes> extrait = std::move(v.sacDetenu_);
      v.sac_ = nullptr;
      sac->noms_.erase(sac->noms_.begin() + static_cast<std::ptrdiff_t>(i));
      return extrait;  // nil for an entry that was not a nested bag
    }
    if (v.genre_ != tvProprietes)
      throw EExceptionProprietePathInvalide(Formater(MsgPropPathLecture, {static_cast<int>(v.genre_), static_cast<int>(tvProprietes)}));
    sac = v.sac_;
    chemin = reste;
  }
}

TPossede<TProprietes> TProprietes::Copier() const {
  auto copie = CreerPossede<TProprietes>();
  copie->noms_.reserve(noms_.size());
  // Passing the stored record by value makes a view, which Create copies deep by calling Copier on
  // a nested bag, so the whole tree is duplicated. Names are already in order and can be appended
  // without a search.
  for (const TEntree& e : noms_) copie->noms_.push_back(TEntree{e.Nom, TValeurProp::Create(e.Valeur->valeur_)});
  return copie;
}

// Positions follow the sorted names, so adding or removing an entry shifts those after it. The
// result is a view, as with Trouver.
TypeValeurProp TProprietes::LireParIndex(int position, std::string& nom) const {
  if (position < 0) throw EExceptionListeProprietes(Formater(MsgPropIndexNegatif, {position}));
  if (position >= Nombre()) throw EExceptionProprieteInexistante(Formater(MsgPropIndexHorsLimites, {position}));
  const TEntree& e = noms_[static_cast<std::size_t>(position)];
  nom = e.Nom;
  return e.Valeur->valeur_;
}

// The enumerator keeps a pointer to this bag, which must outlive it and should not change during
// the walk.
TPossede<TProprietes::TEnumerateurProprietes> TProprietes::GetEnumerator() const {
  return CreerPossede<TEnumerateurProprietes>(this, std::string());
}

// ---- Exchanges

void TProprietes::EchangerEntier(std::string_view chemin, std::int32_t& v, TSensEchange sens) {
  // The variable's current value is passed as the default, so an absent name leaves it as it was.
  if (sens == seLire) v = LireEntier(chemin, v);
  else if (sens == seEcrire) Ajouter(chemin, ValeurPropEntier(v));
}
void TProprietes::EchangerCardinal(std::string_view chemin, std::uint32_t& v, TSensEchange sens) {
  if (sens == seLire) v = LireCardinal(chemin, v);
  else if (sens == seEcrire) Ajouter(chemin, ValeurPropCardinal(v));
}
void TProprietes::EchangerInt64(std::string_view chemin, std::int64_t& v, TSensEchange sens) {
  proprietesEchanger(*this, chemin, v, sens, [](const TypeValeurProp& lu) { return lu.Int64(); },
                     [](auto x) { return ValeurPropInt64(x); });
}
void TProprietes::EchangerExtended(std::string_view chemin, double& v, TSensEchange sens) {
  proprietesEchanger(*this, chemin, v, sens, [](const TypeValeurProp& lu) { return lu.Extended(); },
                     [](auto x) { return ValeurPropExtended(x); });
}
void TProprietes::EchangerDateTime(std::string_view chemin, double& v, TSensEchange sens) {
  proprietesEchanger(*this, chemin, v, sens, [](const TypeValeurProp& lu) { return lu.DateTime(); },
                     [](auto x) { return ValeurPropDateTime(x); });
}
void TProprietes::EchangerChaine(std::string_view chemin, std::string& v, TSensEchange sens) {
  if (sens == seLire) v = LireChaine(chemin, v);
  else if (sens == seEcrire) Ajouter(chemin, ValeurPropChaine(v));
}
void TProprietes::EchangerBooleen(std::string_view chemin, bool& v, TSensEchange sens) {
  if (sens == seLire) v = LireBooleen(chemin, v);
  else if (sens == seEcrire) Ajouter(chemin, ValeurPropBooleen(v ? 1 : 0));
}
void TProprietes::EchangerOctet(std::string_view chemin, std::uint8_t& v, TSensEchange sens) {
  // The octet is written as a tvInteger and read straight from entier_ without a kind test,
  // keeping the low byte: a stored 258 would give 2.
  proprietesEchanger(*this, chemin, v, sens, [](const TypeValeurProp& lu) { return static_cast<std::uint8_t>(lu.entier_); },
                     [](auto x) { return ValeurPropEntier(x); });
}
void TProprietes::EchangerEnsemble(std::string_view chemin, void* v, TSensEchange sens, int taille) {
  if (sens == seLire) (void)LireEnsemble(chemin, v, taille);  // absent: the variable is left alone
  else if (sens == seEcrire) AjouterEnsemble(chemin, v, taille);
}

// ---- Enumerator

TProprietes::TEnumerateurProprietes::TEnumerateurProprietes(const TProprietes* sac, std::string prefixe)
    : sac_(sac), prefixe_(std::move(prefixe)) {}

TProprietes::TEnumerateurProprietes::~TEnumerateurProprietes() = default;

// Moves to the next plain value in depth-first order. With a = 1 and b holding c and d, successive
// calls stop on a, b.c and b.d; a nested bag is not reported itself, and an empty one yields
// nothing.
bool TProprietes::TEnumerateurProprietes::MoveNext() {
  for (;;) {
    if (enfant_ != nullptr) {
      if (enfant_->MoveNext()) return true;
      enfant_.reset();
    }
    // position_ does not move past the last entry, so further calls after the end keep answering
    // false.
    if (position_ + 1 >= sac_->Nombre()) return false;
    ++position_;
    const TEntree& e = sac_->noms_[static_cast<std::size_t>(position_)];
    const TypeValeurProp& v = e.Valeur->valeur_;
    if (v.genre_ != tvProprietes) return true;
    // The child gets the full path so far as its prefix, and the loop then asks it for its first
    // value.
    enfant_ = CreerPossede<TEnumerateurProprietes>(v.sac_, prefixe_.empty() ? e.Nom : prefixe_ + "." + e.Nom);
  }
}

TProprietes::TypeCoupleEnumere TProprietes::TEnumerateurProprietes::Current() const {
  // The child already puts the full path before its names, so nothing is added here. Call this
  // only after MoveNext has answered true.
  if (enfant_ != nullptr) return enfant_->Current();
  std::string nom;
  TypeValeurProp v = sac_->LireParIndex(position_, nom);
  return TypeCoupleEnumere{prefixe_.empty() ? nom : prefixe_ + "." + nom, std::move(v)};
}

// Unlike the LireBooleen method, a value of the wrong kind yields the default too, as the property
// exceptions are caught; other exceptions pass through.
bool LireBooleenOuDefaut(const TProprietes& sac, std::string_view chemin, bool defaut) {
  try {
    return sac.LireBooleen(chemin, defaut);
  } catch (const EExceptionPropriete&) {
    return defaut;
  }
}

std::string LireChaineOuDefaut(const TProprietes& sac, std::string_view chemin, std::string_view defaut) {
  try {
    return sac.LireChaine(chemin, defaut);
  } catch (const EExceptionPropriete&) {
    return std::string(defaut);
  }
}

// Gives the bag at chemin, ready to be written to. An absent name gets an empty bag, and a plain
// value stored there is replaced by one; a plain value earlier on the path still raises an error.
TProprietes& SacImbrique(TProprietes& sac, std::string_view chemin) {
  if (TypeValeurProp v; !sac.Trouver(chemin, v) || v.Genre() != tvProprietes || v.Proprietes() == nullptr)
    sac.Modifier(chemin, ValeurPropProprietes(CreerPossede<TProprietes>()));
  // Lire returns a temporary view, but the bag it points to belongs to the entry, so the reference
  // holds until that entry is replaced or removed.
  return *sac.Lire(chemin).Proprietes();
}

}  // namespace brevanor
