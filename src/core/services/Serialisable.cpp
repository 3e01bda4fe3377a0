/*
 * Describes the published properties of a class and keeps a serialisable object's values in typed
 * parameters built from those descriptions. During construction a TSerializable asks for a list of
 * its own class; the list walks the declared properties from the root class down and makes one
 * entry per index, and each TParametrePublie entry makes the parameter that holds the value.
 * Reading and writing follow the same nesting: object, list, entries, parameter. Each Lire must
 * consume fields in exactly the order its Ecrire produced them, starting with the inherited part.
 */
#include "core/services/Serialisable.h"

#include "core/services/RamasseMiettes.h"
#include "core/objects/ConversionDynamique.h"

namespace brevanor {

// The two description classes name their own metaclass, TMeta, so their ClasseStatique() is a
// TClasseProprieteMeta that a list can ask for new entries. The other classes use the plain form.
BV_DEFINIR_CLASSE_META(TProprietePubliee, TCustomSerializable, TProprietePubliee::TMeta, ITracable)
BV_DEFINIR_CLASSE_META(TParametrePublie, TProprietePubliee, TParametrePublie::TMeta)
BV_DEFINIR_CLASSE(TListeProprietesPubliees, TArrayOfTObject)
BV_DEFINIR_CLASSE(TListeParametresPublies, TListeProprietesPubliees)
BV_DEFINIR_CLASSE(TSerializable, TCustomSerializable, ITemporaire, ITracable)

namespace {

// Only the ASCII letters a to z change: 'a' is 97 and becomes 65, 'A'. Other bytes, such as those
// of accented letters, pass through as they are.
std::string Majuscules(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return r;
}

std::string NomDe(const TClasse* c) { return c != nullptr ? std::string(c->Nom()) : std::string(); }

const TClasse* ClasseNommee(const std::string& nom) { return TGestionnaireNomsDeClasse::Trouver(nom); }

// An object written whole that must be a T: "NIL" answers nil; another class is freed and
// raises the read error.
template <class T>
TPossede<T> serialisableLireObjet(IFormatter* f) {
  TPossede<TObject> lu(f->LireObjet());
  if (lu == nullptr) return nullptr;
  // lu keeps ownership until the cast has succeeded, so the throw below frees the object.
  // Releasing it earlier would leak an object of the wrong class.
  auto* t = dynamic_cast<T*>(lu.get());
  if (t == nullptr) throw platform::EErreurFlux(MsgErreurLectureFlux);
  (void)lu.release();
  return TPossede<T>(t);
}

}  // namespace

std::string NomGenrePropriete(std::uint8_t genre) {
  static constexpr const char* noms[] = {"tkUnknown", "tkInteger", "tkChar",     "tkEnumeration", "tkFloat",
                                         "tkString",  "tkSet",     "tkClass",    "tkMethod",      "tkWChar",
                                         "tkLString", "tkWString", "tkVariant",  "tkArray",       "tkRecord",
                                         "tkInterface", "tkInt64", "tkDynArray"};
  // The table is indexed by the kind itself, so its order matters: 7 gives "tkClass". It has 18
  // names, hence 18 and above fall back to "tkUnknown" instead of reading past the end.
  return genre < std::size(noms) ? noms[genre] : "tkUnknown";
}

// ---------------------------------------------------------------------------
// Property descriptions

TProprietePubliee* TClasseProprieteMeta::Creer(const TClasse*, bool, const TClasse*, std::uint8_t, std::string_view,
                                               std::string_view) const {
  // The base metaclass cannot make a description; TMetaPropriete overrides this for each concrete
  // class.
  throw std::bad_cast();
}

TProprietePubliee* TClasseProprieteMeta::CreerDepuisPropriete(const TClasse* proprietaire,
                                                              const TProprieteDeclaree& p) const {
  // p.classe is a function giving the class, called only for a tkClass property that has one. Any
  // other property gets the root class, so Creer receives a valid class pointer in both cases.
  const TClasse* classe = p.genre == tkClass && p.classe != nullptr ? &p.classe() : &TObject::ClasseStatique();
  return Creer(proprietaire, p.stocke, classe, p.genre, p.nomDuType, p.nom);
}

TProprietePubliee::TProprietePubliee(const TClasse* proprietaire, bool stocke, const TClasse* classe,
                                     std::uint8_t type, std::string_view nomDuType, std::string_view libelle)
    : ClasseProprietaire(proprietaire),
      Libelle(libelle),
      NomDuType(Majuscules(nomDuType)),
      Type(type),
      ClasseValeur(type == tkClass && classe != nullptr ? classe : &TObject::ClasseStatique()),
      Stocke(stocke) {}

// The kind goes out before the value's class because the reader needs it to know whether that last
// name follows. A field added here must be added at the same place in Lire.
void TProprietePubliee::Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  TCustomSerializable::Ecrire(f, s);
  f->EcrireChaine(NomDe(ClasseProprietaire));
  f->EcrireChaine(Libelle);
  f->EcrireChaine(NomDuType);
  f->EcrireEntier(Type);
  if (Type == tkClass) f->EcrireChaine(NomDe(ClasseValeur));
}

void TProprietePubliee::Lire(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  TCustomSerializable::Lire(f, s);
  std::string nom;
  f->LireChaine(nom);
  ClasseProprietaire = ClasseNommee(nom);
  f->LireChaine(Libelle);
  f->LireChaine(NomDuType);
  std::int32_t type = 0;
  f->LireEntier(type);
  // Only the low eight bits are kept: a stored 263 becomes 7.
  Type = static_cast<std::uint8_t>(type & 0xFF);
  if (Type == tkClass) {
    f->LireChaine(nom);
    if (nom != "TObject") ClasseValeur = ClasseNommee(nom);
  }
}

std::string TProprietePubliee::TracerProprietes(TCustomTraceur* traceur) {
  if (traceur == nullptr) traceur = TraceurParDefaut();
  std::string r = traceur->EcrireValeur("Libelle", Libelle);
  r += traceur->EcrireValeur("NomDuType", NomDuType);
  r += traceur->EcrireValeur("Type", NomGenrePropriete(Type));
  // The class line appears only for tkClass; for the other kinds ClasseValeur says nothing about
  // the property.
  if (Type == tkClass) r += traceur->EcrireValeur("Classe", NomDe(ClasseValeur));
  return r;
}


void TParametrePublie::Construire() {
  // The type name and label were set by the constructor, so the lookup can use them here. A type
  // name with no registered class leaves Parametre null, which the users of GetParametre must
  // expect.
  TProprietePubliee::Construire();
  // A placeholder has an empty type name, for which no parameter class is registered.
  if (const TClasseParametreMeta* classe = TAssociationNomClasse::Trouver(NomDuType))
    Parametre.reset(classe->Creer(Libelle, false));
}

void TParametrePublie::Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  TProprietePubliee::Ecrire(f, s);
  // The parameter follows the whole description, and a placeholder passes a null pointer here.
  f->EcrireObjet(Parametre.get(), s);
}

void TParametrePublie::Lire(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  TProprietePubliee::Lire(f, s);
  // A nil in the stream leaves the parameter made by Construire in place; a parameter that was
  // read replaces it.
  if (auto lu = serialisableLireObjet<TCustomParametre>(f)) Parametre = std::move(lu);
}

std::string TParametrePublie::TracerProprietes(TCustomTraceur* traceur) {
  // The default is resolved before the inherited call, so both parts of the trace go through the
  // same tracer.
  if (traceur == nullptr) traceur = TraceurParDefaut();
  std::string r = TProprietePubliee::TracerProprietes(traceur);
  r += traceur->EcrireValeur("Parametre", Parametre != nullptr ? Parametre->EnTexte() : std::string("NIL"));
  return r;
}

// ---------------------------------------------------------------------------
// Lists of descriptions

namespace {
// Every published property of the class, base classes first, in declaration order (as
// TClasse::ProprietesPubliees lists them), without building the list.
template <class F>
void serialisableParcourirProprietes(const TClasse* classe, F&& f) {
  if (classe == nullptr) return;
  // The parent is visited first so that inherited properties come before those of the derived
  // class. f is passed on by reference, which lets the caller's counter run on from one class to
  // the next.
  serialisableParcourirProprietes(classe->Parent(), f);
  for (const TProprieteDeclaree& p : classe->ProprietesDeclarees()) f(&p);
}
}  // namespace

TListeProprietesPubliees::TListeProprietesPubliees(const TClasse* proprietaire, const TClasseProprieteMeta* classeElements)
    : TArrayOfTObject(32, true, false, false), ClasseProprietaire(proprietaire), ClasseElements(classeElements) {}

void TListeProprietesPubliees::Construire() {
  TArrayOfTObject::Construire();
  // The virtual default decides the kind of entry: TProprietePubliee here, TParametrePublie in
  // TListeParametresPublies.
  if (ClasseElements == nullptr) ClasseElements = ClasseElementsParDefaut();
  const auto* entree = dynamic_cast<const TClasseProprieteMeta*>(ClasseElements);
  // Without an owner class, or with an element class that cannot create descriptions, the list
  // gets no entries here.
  if (ClasseProprietaire == nullptr || entree == nullptr) return;
  std::int32_t p = 0;
  // Positions must match property indexes, so gaps are filled with placeholders. With declared
  // indexes 0 and 2, entry 0 is made and p becomes 1; index 2 then adds a tkUnknown placeholder at
  // 1, its own entry at 2, and leaves p at 3. Positions the list already holds are passed over,
  // not replaced.
  serialisableParcourirProprietes(ClasseProprietaire, [&](const TProprieteDeclaree* prop) {
    while (p < prop->indice) {
      if (p >= NombreElements())
        Ajouter(entree->Creer(ClasseProprietaire, false, &TObject::ClasseStatique(), tkUnknown, "", ""));
      ++p;
    }
    if (p >= NombreElements()) Ajouter(entree->CreerDepuisPropriete(ClasseProprietaire, *prop));
    ++p;
  });
}

void TListeProprietesPubliees::Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  TArrayOfTObject::Ecrire(f, s);
  f->EcrireChaine(NomDe(ClasseProprietaire));
  // Both classes travel as names after the elements, and Lire turns them back into class pointers
  // by lookup.
  f->EcrireChaine(NomDe(ClasseElements));
}

void TListeProprietesPubliees::Lire(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  TArrayOfTObject::Lire(f, s);
  std::string nom;
  f->LireChaine(nom);
  ClasseProprietaire = ClasseNommee(nom);
  f->LireChaine(nom);
  ClasseElements = ClasseNommee(nom);
}

TListeParametresPublies::~TListeParametresPublies() { LibererObjetsDe(*this); }

TCustomParametre* TListeParametresPublies::Parametre(std::int32_t position) const {
  // Null has three causes: a position outside the list, an entry that is not a TParametrePublie,
  // or an entry without a parameter. TSerializable::Param turns each of them into std::bad_cast.
  if (position < 0 || position >= NombreElements()) return nullptr;
  auto* e = ConversionDynamique<TParametrePublie>(ElementDeRang(position));
  return e != nullptr ? e->GetParametre() : nullptr;
}

// ---------------------------------------------------------------------------
// TSerializable

void TSerializable::Construire() {
  TCustomSerializable::Construire();
  if (Temporaire) RendreTemporaire();
  // A derived class may supply a kept list; otherwise a new one is made. Either way Parametres
  // takes ownership, so ParametresRepris must hand over a list that nobody else will free.
  TListeParametresPublies* repris = ParametresRepris();
  Parametres.reset(repris != nullptr ? repris : CreerParametres());
}

TListeParametresPublies* TSerializable::CreerParametres() {
  // The null element class makes the list choose its own default, TParametrePublie.
  return Creer<TListeParametresPublies>(&Classe(), nullptr);
}

TSerializable::~TSerializable() {
  // During its destructor the object is this class, whose RendrePermanent is the mixin's: the
  // object is taken back directly, without the mixin's cast back to the object.
  if (Temporaire) RetirerDuRamasseMiettes(this);
}

void TSerializable::Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  TCustomSerializable::Ecrire(f, s);
  f->EcrireBooleen(Temporaire);
  f->EcrireObjet(Parametres.get(), s);
}

void TSerializable::Lire(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  TCustomSerializable::Lire(f, s);
  // The flag is data: the owner that reads the object decides whether to hand it to the
  // collector (RendreTemporaire), never the reading itself.
  f->LireBooleen(Temporaire);
  // The list read replaces the one made by Construire, so pointers taken earlier from
  // GetParametres or Param must not be kept across a read. A nil keeps the present list.
  if (auto lu = serialisableLireObjet<TListeParametresPublies>(f)) Parametres = std::move(lu);
}

std::string TSerializable::TracerContenu(bool detaille, TCustomTraceur* traceur) {
  // Gives an empty text when tracing is off or there is no list. Entries without a parameter are
  // skipped in the loop.
  if (!TraceActive || Parametres == nullptr) return {};
  std::string r;
  for (std::int32_t i = 0; i < Parametres->NombreElements(); ++i)
    if (TCustomParametre* p = Parametres->Parametre(i)) r += p->Tracer(detaille, traceur);
  return r;
}


void InitialiserSerialisable() {
  EnregistrerClasse(TProprietePubliee::ClasseStatique());
  EnregistrerClasse(TParametrePublie::ClasseStatique());
  EnregistrerClasse(TListeProprietesPubliees::ClasseStatique());
  EnregistrerClasse(TListeParametresPublies::ClasseStatique());
  EnregistrerClasse(TSerializable::ClasseStatique());
}

}  // namespace brevanor
