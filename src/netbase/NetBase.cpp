/*
 * Manages a base spread over several files whose tables are found by name. A control file is
 * created first and stays at the head of Fichiers; a change of version frees the tables, declares
 * them again and gives them back their saved infos. Opening checks the header, redeclares for the
 * file's version, opens the files in one common mode, then loads; creation saves an initial
 * content before loading it. Table contents hang from cells that a copy borrows from its source,
 * so both reach the same data. Failures come back as result objects or leave as exceptions
 * carrying them.
 */
#include "netbase/NetBase.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <utility>

#include "containers/AssociationStringObject.h"
#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "core/services/Qo.h"
#include "core/services/Verification.h"
#include "netbase/ComparaisonCaracteres.h"
#include "netbase/ContexteApplication.h"
#include "netbase/ControleBase.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/FichierBase.h"
#include "netbase/NetDonnee.h"
#include "netbase/NetQo.h"
#include "netbase/SessionTravail.h"
#include "platform/Collation.h"
#include "platform/FichiersPartages.h"
#include "platform/Flux.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TNetBase, TObjetEvent)
BV_DEFINIR_CLASSE(TOptionsVerificationBase, TObjetTemporaire)

namespace {

constexpr TChaineDeRessource RS_CreationBase{"NetBase_RS_CreationBase", "Création de la base %s"};
// The first %s receives VersionOrigine, the second the program's version;
// AfficherProgressionLecture fills them in that order, so a translation has to keep it.
constexpr TChaineDeRessource RS_ConversionBase{"NetBase_RS_ConversionBase", "Conversion de la base de %s en %s"};
constexpr TChaineDeRessource RS_LectureBase{"NetBase_RS_LectureBase", "Lecture de la base %s"};
constexpr TChaineDeRessource RS_LectureBaseVersionUlterieureImpossible{
    "NetBase_RS_LectureBaseVersionUlterieureImpossible", "Lecture de base ultérieure impossible"};
constexpr TChaineDeRessource RS_FichierInexistant{"NetBase_RS_FichierInexistant", "Le fichier n'existe pas !"};
constexpr TChaineDeRessource RS_FichierAccesImpossible{"NetBase_RS_FichierAccesImpossible",
                                                       "Le fichier est utilisé par un autre processus"};
constexpr TChaineDeRessource RS_FichierInvalide{"NetBase_RS_FichierInvalide", "Fichier invalide"};
constexpr TChaineDeRessource RS_FichierAutreProduit{"NetBase_RS_FichierAutreProduit",
                                                    "Ce fichier n'est pas une base : son entête nomme le produit %s"};
constexpr TChaineDeRessource RS_Enregistrement{"NetBase_RS_Enregistrement", "Enregistrement base en cours"};
constexpr TChaineDeRessource RS_EnregistrementParametreUtilisateur{
    "NetBase_RS_EnregistrementParametreUtilisateur", "Enregistrement des paramètres utilisateurs"};
constexpr TChaineDeRessource RS_BaseLectureSeule{"NetBase_RS_BaseLectureSeule",
                                                 "Base ouverte en lecture seule : enregistrement impossible"};

constexpr const char* EnteteLecture = "Erreur lecture base";
constexpr const char* EnteteEcriture = "Erreur écriture base";

// One set of event ids serves all the bases of the process. The ids are handed out by
// InitialiserNetBase, not by a base's construction.
TEvenementsNetBase evenementsBase;

// The byte lengths are compared first, so two names of different length are told apart without
// calling the collation. netBaseMemeChemin has no such test and relies on the collation alone.
bool netBaseMemeNom(std::string_view a, std::string_view b) {
  return a.size() == b.size() && platform::ComparerTexteLocale(a, b) == 0;
}

// Paths compared as the user sees them: letter case ignored.
bool netBaseMemeChemin(const std::string& a, const std::string& b) {
  return platform::ComparerTexteLocale(a, b) == 0;
}

// Null for a table that is not a TNetQo. Callers rely on this to skip such tables when they
// declare, initialise, verify or stack positions.
TNetQo* netBaseQo(TCustomNetTable* t) { return dynamic_cast<TNetQo*>(t); }

// Completes a bare name only: "x.dat" gets the current directory in front, while "sub/x.dat" has a
// parent part and stays relative as given. An empty name would become the current directory
// itself, which is why DefinirNomFichier and OuvrirBase test for it first.
std::string netBaseCheminComplet(const std::string& nom) {
  std::filesystem::path p(nom);
  if (!p.has_parent_path()) p = std::filesystem::current_path() / p;
  return p.string();
}

// Opens the progress for the time of a step and always ends it.
class TProgressionGardee {
 public:
  explicit TProgressionGardee(IProgressionBase* p) : Progression(p) {}
  ~TProgressionGardee() { Terminer(); }
  void Demarrer() {
    if (Progression != nullptr && !Demarree) {
      Progression->Demarrer();
      Demarree = true;
    }
  }
  // The flag makes a second call do nothing. OuvrirBase can thus end the progress early, before it
  // handles a failure, and the destructor will not end it again. A null Progression is accepted
  // throughout, and the object is not owned.
  void Terminer() {
    if (Progression != nullptr && Demarree) {
      Progression->Terminer();
      Demarree = false;
    }
  }

 private:
  IProgressionBase* Progression;
  bool Demarree = false;
};

}  // namespace

const TEvenementsNetBase& EvenementsNetBase() { return evenementsBase; }

void InitialiserNetBase() {
  TEvenementsNetBase& e = evenementsBase;
  // An id is drawn only while it is still 0, so a repeated call keeps the ids that subscribers
  // already hold. An event added to the structure must be listed here too, or it stays without an
  // id of its own.
  for (TypeEventId* id : {&e.AvantChargement, &e.ApresChargement, &e.AvantSauverTables, &e.ApresSauverTables,
                          &e.AvantRestaurerTables, &e.ApresRestaurerTables, &e.AvantLibererSauvegarde,
                          &e.ApresLibererSauvegarde, &e.AvantFusion, &e.ApresFusion, &e.AvantLectureFichier,
                          &e.AvantEcritureFichier, &e.NomFichierChange, &e.ApresAnnulerTransaction})
    if (*id == 0) *id = TObjetAbonnant::NouvelEventId();
}

// The product named here is what AccepterFichier compares with the product in a file's header, by
// way of EnteteCourante. The same version is the one OuvrirBase gives to the base once it is
// loaded.
TVersionLogiciel VersionProgrammeBase() {
  return TVersionLogiciel::Nouvelle("ZOK", BREVANOR_VERSION_MAJEURE, BREVANOR_VERSION_MINEURE, BREVANOR_VERSION_RELEASE,
                                    BREVANOR_VERSION_BUILD);
}

// Marques is sized once, from the number of tables at this moment plus one, and Verifier then
// indexes it by position in Tables. A table list that grows during a verification could outrun it.
// The base is dereferenced here, so it cannot be null.
TOptionsVerificationBase::TOptionsVerificationBase(TNetBase* base, TOptionsVerification* options,
                                                   std::uint8_t controles)
    : TObjetTemporaire(false), Base(base), Options(options), Controles(controles),
      Marques(static_cast<std::size_t>(base->NombreTables()) + 1, false) {}

// ---------------------------------------------------------------------------
// Construction

TNetBase::TNetBase(TContexteApplication* contexte, std::int32_t numero, std::string chemin, std::string extension,
                   TFabriqueControle controle, TFabriqueSession session, bool identsAutomatiquesPermis)
    : ContexteBase(contexte),
      ExtensionControle(std::move(extension)),
      FabriqueControle(controle),
      FabriqueSession(session),
      IdentsAutomatiquesPermis(identsAutomatiquesPermis),
      Numero(numero),
      Chemin(std::move(chemin)) {}

TNetBase::TNetBase() = default;
TNetBase::~TNetBase() = default;

// The control file goes into Fichiers before anything else, which makes it Fichiers.front() and
// the one that LimiterFichiers(true) spares. CreerCopie must have set the factory, the extension
// and EB_Copie beforehand, since all three are read here. A base enters the context only with a
// number of 0 or more and when it is not a copy.
void TNetBase::Construire() {
  TObjetEvent::Construire();
  ControleBase = FabriqueControle != nullptr ? FabriqueControle(this, ExtensionControle)
                                             : Creer<TNetControleBase>(this, ExtensionControle);
  ControleBase->AffecterChemin(Chemin, false);
  // The base is saved whole: a change reaches the file only when asked for.
  ControleBase->SetEcritureImmediate(false);
  Fichiers.push_back(ControleBase);
  StructureModifiee();
  if (ContexteBase != nullptr && Numero >= 0 && !AvecEtat(EB_Copie)) ContexteBase->InscrireBase(this);
}

// Data are freed first, while the cells and files they were declared with still exist; files
// follow in reverse order, so the control file goes last. Both the cells and the cases behind them
// are dropped before the files are freed.
void TNetBase::AvantDestruction() {
  ViderTables();
  // A copy has no cells of its own: CelluleTable sends it to its source. Destroying tables is
  // therefore left to the base that owns the cells, or the source would lose its data when a copy
  // is freed.
  if (SourceCellules == nullptr) {
    for (auto& [nom, cellule] : Cellules)
      if (*cellule != nullptr) TypeQo::DetruireTable(*cellule);
  }
  Cellules.clear();
  CasesCellules.clear();
  for (void** c : TablesAFree)
    if (c != nullptr && *c != nullptr) TypeQo::DetruireTable(*c);
  TablesAFree.clear();
  for (auto it = Fichiers.rbegin(); it != Fichiers.rend(); ++it) (*it)->Free();
  Fichiers.clear();
  StructureModifiee();
  ControleBase = nullptr;
  NotifiantBase.reset();
  SessionBase.reset();
  ListeVerifiables.reset();
  InfosSauvees.reset();
  if (ContexteBase != nullptr && !AvecEtat(EB_Copie)) ContexteBase->RetirerBase(this);
  TObjetEvent::AvantDestruction();
}

// ---------------------------------------------------------------------------
// States and headers

void TNetBase::InclureEtat(TypeEtatBase etat) {
  const bool avant = AvecEtat(etat);
  Etats = static_cast<std::uint16_t>(Etats | (1u << etat));
  if (etat == 6 && !avant)
    for (TNetFichier* f : Fichiers) f->DebuterEnvoiPartiel();
}

void TNetBase::ExclureEtat(TypeEtatBase etat) {
  const bool avant = AvecEtat(etat);
  Etats = static_cast<std::uint16_t>(Etats & ~(1u << etat));
  if (etat == 6 && avant)
    for (TNetFichier* f : Fichiers) f->TerminerEnvoiPartiel();
}

TVersionLogiciel TNetBase::EnteteCourante() { return VersionProgrammeBase(); }

// VersionCourante is assigned before the redeclaration because RedeclarerTables reads it to decide
// between declaring and emptying. When the versions match at the depth compared, the tables and
// their contents are left alone.
void TNetBase::DefinirEntete(const TVersionLogiciel& version, bool origineAussi) {
  const bool memes = TVersionLogiciel::Egales(version, VersionCourante, 3);
  VersionCourante = version;
  if (origineAussi) VersionOrigine = version;
  if (!memes) RedeclarerTables();
}

// Rebuilds the tables for VersionCourante. A version equal to the blank one means a base without
// declaration: tables and secondary files go, and the origin is blanked as well.
void TNetBase::RedeclarerTables() {
  if (TVersionLogiciel::Egales(VersionCourante, TVersionLogiciel{}, 3)) {
    ViderTables();
    LimiterFichiers(true);
    VersionOrigine = TVersionLogiciel{};
    return;
  }
  // The infos are collected before ViderTables, which frees the tables that hold them, and handed
  // to the newly declared tables at the end. Only infos make this trip; contents are not copied
  // here.
  auto infos = CreerPossede<TAssociationStringObject>(true);
  SauverInfosTables(infos.get());
  ViderTables();
  LimiterFichiers(true);
  DeclarerTables();
  RestaurerInfosTables(infos.get());
}

void TNetBase::SauverInfosTables(TAssociationStringObject* infos) {
  for (TCustomNetTable* t : Tables) t->SauverInfosDans(infos);
}

void TNetBase::RestaurerInfosTables(TAssociationStringObject* infos) {
  for (TCustomNetTable* t : Tables) t->RestaurerInfosDepuis(infos);
}

// ---------------------------------------------------------------------------
// Files, data and tables

TNetFichier* TNetBase::Fichier(std::int32_t i) const {
  return i >= 0 && i < NombreFichiers() ? Fichiers[static_cast<std::size_t>(i)] : nullptr;
}

// Gives the first file whose extension matches under the locale comparison of netBaseMemeNom, or
// null.
TNetFichier* TNetBase::FichierParExtension(const std::string& extension) const {
  auto it = std::find_if(Fichiers.begin(), Fichiers.end(),
                         [&](TNetFichier* f) { return netBaseMemeNom(f->GetExtension(), extension); });
  return it != Fichiers.end() ? *it : nullptr;
}

// Data declared with the same extension share one file. For instance, two data asking for one
// extension create a TNetFichier on the first call and find it again on the second. A null donnee
// just obtains the file. The new file takes the base's current Chemin, so it needs no separate
// naming.
TNetFichier* TNetBase::FichierDeBase(const std::string& extension, TCustomNetDonnee* donnee) {
  TNetFichier* f = FichierParExtension(extension);
  if (f == nullptr) {
    f = Creer<TNetFichier>(this, extension);
    f->AffecterChemin(Chemin, false);
    Fichiers.push_back(f);
    StructureModifiee();
  }
  if (donnee != nullptr) f->AjouterDonnee(donnee);
  return f;
}

// The list is built on demand and kept until CellulesAJour falls. Data without a record cell are
// left out, so a position in this list is not the position of a datum in its file. The returned
// reference shows later rebuilds too.
const std::vector<void**>& TNetBase::CellulesEnregistrements() {
  if (!CellulesAJour) {
    CellulesDonnees.clear();
    for (TNetFichier* fichier : Fichiers)
      for (std::int32_t j = 0; j < fichier->NombreDonnees(); ++j)
        if (const TCustomNetDonnee* donnee = fichier->Donnee(j))
          if (void** cellule = donnee->CelluleEnregistrements()) CellulesDonnees.push_back(cellule);
    CellulesAJour = true;
  }
  return CellulesDonnees;
}

// Files leave from the back, which keeps the control file when garderUn is true. Each pointer is
// out of the list, and ControleBase cleared if it was that one, before the file is freed, so
// nothing reached during Free finds it there.
void TNetBase::LimiterFichiers(bool garderUn) {
  const std::size_t garder = garderUn ? 1 : 0;
  while (Fichiers.size() > garder) {
    TNetFichier* f = Fichiers.back();
    Fichiers.pop_back();
    StructureModifiee();
    if (f == ControleBase) ControleBase = nullptr;
    f->Free();
  }
}

TCustomNetDonnee* TNetBase::DonneeParNom(const std::string& nom) const {
  for (TCustomNetDonnee* d : Donnees)
    if (netBaseMemeNom(d->GetNom(), nom)) return d;
  return nullptr;
}

// A datum that is also a table gets a second place, in Tables, and IndexTable records its position
// there. The name index is rebuilt at each added table, which also drops the remembered lookups.
void TNetBase::EnregistrerDonnee(TCustomNetDonnee* donnee) {
  Donnees.push_back(donnee);
  if (auto* t = dynamic_cast<TCustomNetTable*>(donnee)) {
    t->IndexTable = static_cast<std::int32_t>(Tables.size());
    Tables.push_back(t);
    IndexerTablesParNom();
  }
  // The base hears the datum's commands.
  const TypeEventId commande = EvenementsNetDonnee().CommandeEcrite;
  if (commande != 0) donnee->Abonner(this, std::span<const TypeEventId>(&commande, 1));
}

void TNetBase::RetirerDonnee(TCustomNetDonnee* donnee) {
  Donnees.erase(std::remove(Donnees.begin(), Donnees.end(), donnee), Donnees.end());
  // The table is sought by pointer, so a datum that is no table simply is not found. After a
  // removal the positions behind it shift, and every IndexTable is written again to keep it equal
  // to the place in Tables: without the second of three tables, the third goes from 2 to 1.
  const auto it = std::find(Tables.begin(), Tables.end(), donnee);
  if (it != Tables.end()) {
    Tables.erase(it);
    for (std::size_t i = 0; i < Tables.size(); ++i) Tables[i]->IndexTable = static_cast<std::int32_t>(i);
    IndexerTablesParNom();
  }
}

TCustomNetTable* TNetBase::Table(std::int32_t i) const {
  return i >= 0 && i < NombreTables() ? Tables[static_cast<std::size_t>(i)] : nullptr;
}

namespace {
// The slot where a name's search starts, among a power of two of them.
std::size_t netBaseSlotNom(std::string_view nom, std::size_t masque) {
  if (nom.empty()) return 0;
  const auto lettre = [&](std::size_t i) { return static_cast<std::size_t>(static_cast<unsigned char>(nom[i])); };
  const std::size_t h = nom.size() * 0x9E3779B1u ^ lettre(0) ^ lettre(nom.size() / 2) << 8 ^ lettre(nom.size() - 1) << 16;
  return (h * 0x85EBCA6Bu >> 7) & masque;
}

// The entry bears exactly that name.
template <bool Long, class TEntree>
[[gnu::always_inline]] inline bool netBaseEntreeDuNom(const TEntree& e, std::string_view nom) {
  if (e.Nom.size() != nom.size()) return false;
  return Long ? std::memcmp(e.Nom.data(), nom.data(), nom.size()) == 0
              : MemesCaracteresCourts(e.Nom.data(), nom.data(), nom.size());
}
// The entry of the name among the index's entries, from the name's slot on; nil when none.
template <bool Long, class TEntree>
[[gnu::always_inline]] inline const TEntree* netBaseChercherNom(const std::vector<TEntree>& entrees, std::string_view nom) {
  const std::size_t masque = entrees.size() - 1;
  for (std::size_t i = netBaseSlotNom(nom, masque);; i = (i + 1) & masque) {
    const TEntree& e = entrees[i];
    if (e.Table == nullptr) return nullptr;
    if (netBaseEntreeDuNom<Long>(e, nom)) return &e;
  }
}
template <class TEntree>
[[gnu::noinline]] const TEntree* netBaseChercherNomLong(const std::vector<TEntree>& entrees, std::string_view nom) {
  return netBaseChercherNom<true>(entrees, nom);
}
// A name of more than 32 characters is compared by memcmp, out of the way of the short ones,
// which call nothing.
template <class TEntree>
[[gnu::always_inline]] inline const TEntree* netBaseEntreeNom(const std::vector<TEntree>& entrees, std::string_view nom) {
  if (entrees.empty()) return nullptr;
  if (nom.size() > 32) return netBaseChercherNomLong(entrees, nom);
  return netBaseChercherNom<false>(entrees, nom);
}
}  // namespace

// Must run after each change of Tables. The index is made again from scratch rather than updated,
// since taking one entry out of a probed chain would hide the names placed after it.
void TNetBase::IndexerTablesParNom() {
  // The size is a power of two, at least twice the number of tables: 8 tables fit in 16 entries, 9
  // need 18 and so get 32. At most half the entries are taken, which keeps the chains short and
  // guarantees the free entry that ends a search.
  std::size_t taille = 16;
  while (taille < Tables.size() * 2) taille *= 2;
  // The last entry found and the lookups remembered by key point into TablesParNom, whose entries
  // are about to be replaced. Both are forgotten first, so that no search follows a pointer to an
  // old entry.
  DerniereTableParNom = nullptr;
  OublierRetenuesParCle();
  TablesParNom.assign(taille, {});
  // In the order of Tables: a name already placed keeps its first table.
  for (TCustomNetTable* t : Tables) {
    std::size_t i = netBaseSlotNom(t->GetNom(), taille - 1);
    while (TablesParNom[i].Table != nullptr && TablesParNom[i].Nom != t->GetNom()) i = (i + 1) & (taille - 1);
    if (TablesParNom[i].Table == nullptr) TablesParNom[i] = {t->GetNom(), t};
  }
}

// Most asks name the table asked just before: that entry is compared first, a name found
// elsewhere becomes the last; a name not found leaves it.
const TNetBase::TEntreeNomTable* TNetBase::EntreeTableParNom(std::string_view nom) const {
  const TEntreeNomTable* derniere = DerniereTableParNom;
  if (derniere != nullptr && nom.size() <= 32 && netBaseEntreeDuNom<false>(*derniere, nom)) return derniere;
  const TEntreeNomTable* e = netBaseEntreeNom(TablesParNom, nom);
  if (e != nullptr) DerniereTableParNom = e;
  return e;
}

TCustomNetTable* TNetBase::TableParNom(std::string_view nom) const {
  const TEntreeNomTable* e = EntreeTableParNom(nom);
  return e != nullptr ? e->Table : nullptr;
}

// Also gives the address of the Derivee kept in the index entry. That address holds only until the
// tables are indexed again or emptied, as the entries are then replaced.
TCustomNetTable* TNetBase::TableParNom(std::string_view nom, TDeriveeTable*& derivee) const {
  const TEntreeNomTable* e = EntreeTableParNom(nom);
  if (e == nullptr) {
    derivee = nullptr;
    return nullptr;
  }
  derivee = &e->Derivee;
  return e->Table;
}

// Searches by name and remembers the outcome under cle. Each rank holds two lookups: the former
// first moves to second place and the former second is lost. After keys A, B and C at one rank, C
// and B remain. A name not found is not remembered, so a table declared later can still be found
// with the same key.
TNetBase::TTableEtDerivee TNetBase::TableParCleCherchee(const void* cle, const char* nom) const {
  TTableEtDerivee t;
  t.Table = TableParNom(nom, t.Derivee);
  if (t.Table == nullptr) return {};
  TRetenuesParCle& r = RetenuesParCle[RangRetenue(cle)];
  r.Cles[1] = r.Cles[0];
  r.Trouvees[1] = r.Trouvees[0];
  r.Cles[0] = cle;
  r.Trouvees[0] = t;
  return t;
}

// Frees the data from the last to the first. The loop ends because each Free takes the datum out
// of Donnees; a datum that stayed there would keep it turning. The clears that follow drop the
// index and the pointers into it.
void TNetBase::ViderTables() {
  while (!Donnees.empty()) Donnees.back()->Free();  // each takes itself out of the lists
  Tables.clear();
  DerniereTableParNom = nullptr;
  OublierRetenuesParCle();
  TablesParNom.clear();
}

// Gives the cell bound to a name, creating it empty on the first request, so that two requests for
// one name share one cell. A copy passes the request to its source, which is how it sees the
// source's tables.
void** TNetBase::CelluleTable(const std::string& nom) {
  if (SourceCellules != nullptr) return SourceCellules->CelluleTable(nom);
  const auto [place, nouvelle] = Cellules.try_emplace(nom, nullptr);
  if (nouvelle) {
    // The name enters the map before its cell exists. If the cell cannot be made, the name is
    // taken out again, because AvantDestruction dereferences each cell in the map without testing
    // it for null.
    try {
      place->second = &CasesCellules.emplace_back(nullptr);
    } catch (...) {
      Cellules.erase(place);
      throw;
    }
  }
  return place->second;
}

void TNetBase::AjouterTableAFree(void** cellule) {
  if (cellule != nullptr) TablesAFree.push_back(cellule);
}

// Without a factory no table is made: the cell is noted in TablesAFree, whose tables
// LibererStructures destroys. Automatic idents need the agreement of both the declaration and the
// base; CreerCopie refuses them for its copy.
TCustomNetTable* TNetBase::DeclarerTable(TFabriqueTable fabrique, void** cellule, const std::string& nom,
                                         const std::string& extension, bool identsAutomatiques) {
  if (fabrique == nullptr) {
    AjouterTableAFree(cellule);
    return nullptr;
  }
  return fabrique(this, nom, extension, identsAutomatiques && IdentsAutomatiquesPermis);
}

void TNetBase::DeclarerTablesDe(const TRegistreGenresTables& registre) {
  for (const TDeclarationGenreTable& d : registre.Declarations())
    (void)DeclarerTable(d.Fabrique, nullptr, d.Nom, d.Extension, d.IdentsAutomatiques);
}

// ---------------------------------------------------------------------------
// Session, notifier, batches, verifier list

TNetSessionDeTravail* TNetBase::Session() {
  if (!SessionBase) {
    SessionBase.reset(FabriqueSession != nullptr ? FabriqueSession(this) : Creer<TNetSessionDeTravail>());
    SessionBase->DefinirBase(this);
  }
  return SessionBase.get();
}

void TNetBase::OuvrirSession() { Session()->Ouvrir(); }

bool TNetBase::GetModifiee() { return Session()->EstOuverte(); }

TCustomVerifiable* TNetBase::Verifiables() {
  if (!ListeVerifiables) ListeVerifiables = CreerPossede<TCustomVerifiable>(true);
  return ListeVerifiables.get();
}

void TNetBase::CreerNotifiant(std::int32_t seuil, std::int32_t lot) {
  NotifiantBase = CreerPossede<TNetNotifiantReseau>(seuil, lot);
}

// There is no depth counter. The call that gets true owns the batch and must end it; one that gets
// false is inside another's batch and must not call TerminerModifications, which would close that
// outer batch early.
bool TNetBase::DebuterModifications() {
  if (ModificationsEnCours) return false;
  ModificationsEnCours = true;
  if (NotifiantBase) NotifiantBase->DebutModifications();
  return true;
}

void TNetBase::TerminerModifications() {
  ModificationsEnCours = false;
  if (NotifiantBase) NotifiantBase->FinModifications();
}

// Relays a written command to the base's own subscribers, then to the network notifier if there is
// one and the object is a modification command. The test against 0 keeps an event id not yet
// assigned from matching.
bool TNetBase::Notification(TObject* editeur, TypeEventId evenement, TObject* objet) {
  if (evenement != 0 && evenement == EvenementsNetDonnee().CommandeEcrite) {
    Notifier(evenement, objet);
    if (NotifiantBase)
      if (auto* c = dynamic_cast<TCommandeModificationArticle*>(objet)) NotifiantBase->NotifierCommande(c);
  }
  return true;
}

// ---------------------------------------------------------------------------
// Hooks with their events

TResultat* TNetBase::FaireAvantChargement() {
  Notifier(evenementsBase.AvantChargement, this);
  return nullptr;
}
TResultat* TNetBase::FaireApresChargement() {
  Notifier(evenementsBase.ApresChargement, this);
  return nullptr;
}
void TNetBase::FaireAvantSauverTables() { Notifier(evenementsBase.AvantSauverTables, this); }
void TNetBase::FaireApresSauverTables() { Notifier(evenementsBase.ApresSauverTables, this); }
void TNetBase::FaireAvantRestaurerTables(bool) { Notifier(evenementsBase.AvantRestaurerTables, this); }
void TNetBase::FaireApresRestaurerTables(bool) { Notifier(evenementsBase.ApresRestaurerTables, this); }
void TNetBase::FaireAvantLibererSauvegarde() { Notifier(evenementsBase.AvantLibererSauvegarde, this); }
void TNetBase::FaireApresLibererSauvegarde() { Notifier(evenementsBase.ApresLibererSauvegarde, this); }
// The outcome is read from the parameters after the event, so a subscriber can stop the merge by
// setting Resultat: FusionnerBases returns at once when this is not null.
TResultat* TNetBase::FaireAvantFusion(TNetBase*, TNetParametresFusion* parametres) {
  Notifier(evenementsBase.AvantFusion, parametres);
  return parametres->Resultat;
}
TResultat* TNetBase::FaireApresFusion(TNetBase*, TNetParametresFusion* parametres) {
  Notifier(evenementsBase.ApresFusion, parametres);
  return parametres->Resultat;
}

void TNetBase::ModesOuvertureParDefaut(std::vector<std::uint8_t>& modes) { modes = {GOF_LectureEcriture}; }

void TNetBase::MemoriserBaseRecente() { MemoriserBase(Chemin); }

// By default a verification that found errors turns the verifier list off, and later calls of
// Verifier return null until it is made active again.
void TNetBase::SignalerErreursVerification(TOptionsVerificationBase*, TResultat*) {
  Verifiables()->SetVerificationActive(false);
}

std::string TNetBase::NomFichierParametres() { return AvecExtension(Chemin, ".CFG"); }

// ---------------------------------------------------------------------------
// Structures

TResultat* TNetBase::DeclarerStructures() {
  TResultat* erreurs = nullptr;
  for (TCustomNetTable* t : Tables)
    if (TNetQo* q = netBaseQo(t)) TErreur::AjouterA(q->DeclarerStructure(), erreurs, "Erreur déclaration base");
  return erreurs;
}

void TNetBase::LibererStructures() {
  for (TCustomNetTable* t : Tables)
    if (TNetQo* q = netBaseQo(t)) q->LibererStructure();
  for (void** c : TablesAFree)
    if (c != nullptr && *c != nullptr) TypeQo::DetruireTable(*c);
  TablesAFree.clear();
}

void TNetBase::InitialiserTables() {
  for (TCustomNetTable* t : Tables)
    if (TNetQo* q = netBaseQo(t)) q->Initialiser();
}

// Goes with DepilerPositions, one call for each. Verifier pairs them on its normal and its
// exception path, so that moving through the tables does not disturb the positions in use.
void TNetBase::EmpilerPositions() {
  for (TCustomNetTable* t : Tables)
    if (TNetQo* q = netBaseQo(t)) q->EmpilerPosition();
}

void TNetBase::DepilerPositions() {
  for (TCustomNetTable* t : Tables)
    if (TNetQo* q = netBaseQo(t)) q->DepilerPosition();
}

void TNetBase::Fermer(bool enregistrerParametres) {
  if (enregistrerParametres && AvecParametresUtilisateur()) EnregistrerParametresUtilisateur();
  LibererStructures();
}

// ---------------------------------------------------------------------------
// Table save points

void TNetBase::SignalerEchecPointDeSauvegarde(TErreur* echec) {
  if (echec == nullptr) return;
  if (EchecsPointDeSauvegarde == nullptr)
    EchecsPointDeSauvegarde = echec;
  else
    EchecsPointDeSauvegarde->AjouterResultat(echec);
}

// There is one save point at a time: the former is released first, and if that fails it is left
// and nothing new is saved. Infos and contents are kept side by side because RestaurerTables puts
// both back. Failures signalled on the way are returned, yet TablesSauvees is set all the same.
TErreur* TNetBase::SauverTables() {
  if (TErreur* e = LibererSauvegarde()) return e;
  EchecsPointDeSauvegarde = nullptr;
  FaireAvantSauverTables();
  InfosSauvees = CreerPossede<TAssociationStringObject>(true);
  SauverInfosTables(InfosSauvees.get());
  for (TCustomNetTable* t : Tables) t->SauverTable();
  TablesSauvees = true;
  FaireApresSauverTables();
  return std::exchange(EchecsPointDeSauvegarde, nullptr);
}

// Without a save point this does nothing and returns null. With garderCopie true the saved state
// survives and can be restored again; with false the restoration consumes it. GarderCopieEnCours
// is up only during the call, and each return after that point lowers it.
TErreur* TNetBase::RestaurerTables(bool garderCopie) {
  if (!TablesSauvees) return nullptr;
  GarderCopieEnCours = garderCopie;
  EchecsPointDeSauvegarde = nullptr;
  FaireAvantRestaurerTables(garderCopie);
  for (TCustomNetTable* t : Tables)
    if (TErreur* e = t->RestaurerTable(garderCopie)) {
      // The restoration stops at the first table that fails. Failures signalled earlier are
      // attached to its error so that none is lost, and the save point stays marked as present.
      GarderCopieEnCours = false;
      if (TErreur* echecs = std::exchange(EchecsPointDeSauvegarde, nullptr)) e->AjouterResultat(echecs);
      return e;
    }
  RestaurerInfosTables(InfosSauvees.get());
  if (!garderCopie) InfosSauvees.reset();
  TablesSauvees = garderCopie;
  FaireApresRestaurerTables(garderCopie);
  GarderCopieEnCours = false;
  return std::exchange(EchecsPointDeSauvegarde, nullptr);
}

// On a failure TablesSauvees stays true, so the release can be asked for again. The infos are
// dropped only once each table has released its own copy.
TErreur* TNetBase::LibererSauvegarde() {
  if (!TablesSauvees) return nullptr;
  FaireAvantLibererSauvegarde();
  for (TCustomNetTable* t : Tables)
    if (TErreur* e = t->LibererTableSauvee()) return e;
  InfosSauvees.reset();
  TablesSauvees = false;
  FaireApresLibererSauvegarde();
  return nullptr;
}

// ---------------------------------------------------------------------------
// Reading and writing

TResultat* TNetBase::Lire() {
  TResultat* avertissements = nullptr;
  const bool indicateur = ControleBase->GetIndicateurLecture();
  ControleBase->SetIndicateurLecture(false);
  try {
    for (TNetFichier* f : Fichiers)
      if (f == ControleBase || f->NombreDonnees() > 0) TErreur::AjouterA(f->Lire(), avertissements, EnteteLecture);
  } catch (...) {
    ControleBase->SetIndicateurLecture(indicateur);
    throw;
  }
  ControleBase->SetIndicateurLecture(indicateur);
  LectureSeuleSurJournalIncomplet();
  return avertissements;
}

void TNetBase::LectureSeuleSurJournalIncomplet() {
  // A journal replayed in part: a save would drop the records left, an append would follow
  // bytes that are no record.
  for (TNetFichier* f : Fichiers)
    if (f->GetCommandesNonRejouees() > 0) {
      // EcrireFichiers refuses to write the base's own files in this mode, which protects the
      // records not replayed. One such file is enough to switch the whole base.
      DefinirModeOuverture(GOF_LectureSeule);
      return;
    }
}

namespace {

// Notes the name of every datum read.
class TNetBaseNomsLus : public IProgressionLecture {
 public:
  explicit TNetBaseNomsLus(std::vector<std::string>& noms) : Noms(noms) {}
  void DonneeLue(const std::string& nom) override { Noms.push_back(nom); }

 private:
  std::vector<std::string>& Noms;
};

}  // namespace

// Reads from the streams of source, or from the base's own files when source is null; the read
// indicator is touched in that second case alone. A missing file becomes part of the result and
// the reading goes on, whereas an unknown format or a read error ends it with reason 7. On success
// the result holds what was gathered, or null.
TResultat* TNetBase::LireFichiers(ISourceFichiers* source) {
  const TPorteeSysteme systeme(*this);
  TResultat* resultat = nullptr;
  const bool indicateur = ControleBase->GetIndicateurLecture();
  try {
    TErreur::AjouterA(FaireAvantChargement(), resultat, EnteteLecture);
    if (source == nullptr) ControleBase->SetIndicateurLecture(false);
    DonneesLues.clear();
    // The observer holds a reference to DonneesLues and fills it while the files are read. That
    // list then tells which tables no file supplied: if the files give one of two tables, the
    // other is initialised.
    TNetBaseNomsLus noms(DonneesLues);
    InclureEtat(EB_Lecture);
    for (TNetFichier* f : Fichiers) {
      if (f != ControleBase && f->NombreDonnees() == 0) continue;
      Notifier(evenementsBase.AvantLectureFichier, f);
      try {
        TErreur::AjouterA(f->Lire(source != nullptr ? source->FluxDe(f) : nullptr, &noms), resultat, EnteteLecture);
      } catch (const EExceptionFichierManquant& e) {
        TErreur::AjouterA(e.GetResultat(), resultat, EnteteLecture);
      } catch (const EExceptionFormatFichierInconnu& e) {
        ExclureEtat(EB_Lecture);
        throw EExceptionAbandonLecture(7, e.GetResultat());
      } catch (const EExceptionLectureFichier& e) {
        ExclureEtat(EB_Lecture);
        throw EExceptionAbandonLecture(7, e.GetResultat());
      }
    }
    ExclureEtat(EB_Lecture);
    LectureSeuleSurJournalIncomplet();
    if (!AvecEtat(EB_EnteteDeclare)) {
      // A table that no file holds starts with its default content.
      for (TCustomNetTable* t : Tables)
        if (std::find(DonneesLues.begin(), DonneesLues.end(), t->GetNom()) == DonneesLues.end())
          if (TNetQo* q = netBaseQo(t)) q->Initialiser();
    }
    if (source == nullptr) ControleBase->SetIndicateurLecture(indicateur);
    TErreur::AjouterA(FaireApresChargement(), resultat, EnteteLecture);
    return resultat;
  } catch (const EExceptionAbandonLecture& e) {
    ExclureEtat(EB_Lecture);
    if (source == nullptr) ControleBase->SetIndicateurLecture(indicateur);
    TErreur::AjouterA(e.GetResultat(), resultat, EnteteLecture);
    throw EExceptionAbandonLecture(e.GetRaison(), resultat);
  } catch (const EExceptionNet& e) {
    ExclureEtat(EB_Lecture);
    if (source == nullptr) ControleBase->SetIndicateurLecture(indicateur);
    TErreur::AjouterA(e.GetResultat() != nullptr ? e.GetResultat() : Creer<TErreur>(e.what()), resultat,
                      EnteteLecture);
    throw EExceptionAbandonLecture(7, resultat);
  } catch (const std::exception& e) {
    ExclureEtat(EB_Lecture);
    if (source == nullptr) ControleBase->SetIndicateurLecture(indicateur);
    TErreur::AjouterA(Creer<TErreur>(e.what()), resultat, EnteteLecture);
    throw EExceptionAbandonLecture(7, resultat);
  }
}

// Writes to the streams of destination, or to the base's own files when it is null; the read-only
// refusal concerns that second case. One file's EExceptionNet is collected and the next file is
// still tried, while another standard exception, or one raised by a listener of
// AvantEcritureFichier, ends the whole writing.
TResultat* TNetBase::EcrireFichiers(ISourceFichiers* destination) {
  if (destination == nullptr && ModeOuverture == GOF_LectureSeule)
    return Creer<TErreur>(TexteRessource(RS_BaseLectureSeule));
  // The lock is taken, and later released, only if the control file was not locked already. A
  // caller that holds the lock across several steps therefore keeps it after this call.
  const bool verrouiller = ControleBase != nullptr && !ControleBase->EstVerrouille();
  if (verrouiller) ControleBase->Verrouiller(true, GOF_LectureEcriture, 0);
  TResultat* erreurs = nullptr;
  try {
    for (TNetFichier* f : Fichiers) {
      if (f != ControleBase && f->NombreDonnees() == 0) continue;
      Notifier(evenementsBase.AvantEcritureFichier, f);
      try {
        TErreur::AjouterA(f->Ecrire(destination != nullptr ? destination->FluxDe(f) : nullptr), erreurs,
                          EnteteEcriture);
      } catch (const EExceptionNet& e) {
        // A file that could not be written is an error returned; the other files are written.
        TErreur::AjouterA(e.GetResultat() != nullptr ? e.GetResultat() : Creer<TErreur>(e.what()), erreurs,
                          EnteteEcriture);
      }
    }
  } catch (const std::exception& e) {
    if (verrouiller) ControleBase->Deverrouiller(false);
    TErreur::AjouterA(Creer<TErreur>(e.what()), erreurs, EnteteEcriture);
    throw EExceptionEcritureFichier(erreurs);
  }
  if (verrouiller) ControleBase->Deverrouiller(false);
  // Saved only when every file was written; otherwise the base stays modified.
  if (erreurs == nullptr && destination == nullptr) Session()->Fermer();
  return erreurs;
}

TResultat* TNetBase::Enregistrer(IProgressionBase* progression) {
  if (progression != nullptr) progression->AfficherTexte(TexteRessource(RS_Enregistrement));
  TResultat* r = EcrireFichiers(nullptr);
  // User parameters are saved whether or not the files were written. The result concerns the files
  // alone, as a failure on the parameters is not reported.
  if (AvecParametresUtilisateur()) {
    if (progression != nullptr) progression->AfficherTexte(TexteRessource(RS_EnregistrementParametreUtilisateur));
    EnregistrerParametresUtilisateur();
  }
  return r;
}

// ---------------------------------------------------------------------------
// Names and opening of files

bool TNetBase::DefinirNomFichier(const std::string& nom, bool enregistrer) {
  const std::string complet = nom.empty() ? nom : netBaseCheminComplet(nom);
  const std::string ancien = Chemin;
  if (!Fichiers.empty()) {
    Fichiers.front()->AffecterChemin(complet, true);
    for (std::size_t i = 1; i < Fichiers.size(); ++i) Fichiers[i]->AffecterChemin(complet, false);
    // Chemin is read back from the first file, so the base holds the path that file settled on,
    // not the one requested. The event is then sent only if this differs from the former path.
    Chemin = Fichiers.front()->GetChemin();
  } else {
    Chemin = complet;
  }
  if (Chemin != ancien) Notifier(evenementsBase.NomFichierChange, this);
  if (!enregistrer) return true;
  return EcrireFichiers(nullptr) == nullptr;
}

// Tries the modes in order until one suits all the files. If the second file refuses the first
// mode, the first file is closed too and both start again with the next mode. When no mode works,
// ModeOuverture keeps its earlier value, so callers set GOF_Aucun beforehand and test it
// afterwards.
void TNetBase::OuvrirFichiers(const std::vector<std::uint8_t>& modesDonnes) {
  std::vector<std::uint8_t> modes = modesDonnes;
  if (modes.empty()) ModesOuvertureParDefaut(modes);
  const bool creer = AvecEtat(EB_Creation) || AvecEtat(EB_EnregistrementSous);
  for (std::size_t m = 0; m < modes.size(); ++m) {
    const std::uint8_t mode = modes[m];
    std::vector<TNetFichier*> echecs;
    std::vector<TNetFichier*> crees;
    for (TNetFichier* f : Fichiers) {
      try {
        TErreur* e = nullptr;
        // A missing file is created only during a creation or a save under another name. Otherwise
        // it is passed over without counting as a failure, and the reading deals with its absence.
        if (f->Existe()) {
          e = f->Ouvrir(mode, false);
        } else if (creer) {
          e = f->Creer(mode);
          // Remembered so that a failed attempt removes just the files it made itself; files that
          // existed before are closed and kept.
          if (e == nullptr) crees.push_back(f);
        }
        if (e != nullptr) {
          Liberer(e);
          echecs.push_back(f);
        }
      } catch (const std::exception&) {
        echecs.push_back(f);
      }
    }
    if (echecs.empty()) {
      DefinirModeOuverture(mode);
      return;
    }
    FermerFichiers();
    for (TNetFichier* f : crees) (void)f->Supprimer();  // what this attempt made goes
    SignalerEchecOuverture(mode, m + 1 < modes.size() ? modes[m + 1] : std::uint8_t{GOF_Aucun}, echecs);
  }
}

void TNetBase::FermerFichiers() {
  for (TNetFichier* f : Fichiers) f->Fermer();
}

void TNetBase::VerifierFichierBase(const std::string& nom, TClasseFormat& classe, TVersionLogiciel& entete) {
  const std::int32_t code = TNetFormatter::LireVersionFichier(nom, classe, entete);
  TErreur* erreur = nullptr;
  if (AccepterFichier(code, classe, erreur, entete)) {
    if (erreur != nullptr) throw EExceptionNet(erreur);
    return;
  }
  if (erreur == nullptr) {
    const TChaineDeRessource& texte = code == -3   ? RS_FichierInexistant
                                      : code == -2 ? RS_FichierAccesImpossible
                                                   : RS_FichierInvalide;
    erreur = Creer<TErreur>(TexteRessource(texte));
  }
  throw EExceptionNet(erreur);
}

bool TNetBase::AccepterFichier(std::int32_t code, TClasseFormat classe, TErreur*& erreur,
                               const TVersionLogiciel& entete) {
  // The product is compared before the version, as version numbers of two different products
  // cannot be ordered against each other.
  if (code == 1 && classe == &TNetDatabaseFormatter::ClasseStatique() &&
      entete.Produit() != EnteteCourante().Produit()) {
    erreur = Creer<TErreur>(Formater(TexteRessource(RS_FichierAutreProduit), {entete.Produit()}));
    return true;
  }
  if (code == 1 && classe != nullptr && TVersionLogiciel::Inferieure(EnteteCourante(), entete, 3)) {
    erreur = Creer<TErreur>(TexteRessource(RS_LectureBaseVersionUlterieureImpossible));
    return true;
  }
  return false;
}

// Reads the header through the file already open. The outputs are blanked first, so they are
// defined even when -3 (no control file) or -1 (file not open) is returned. The stream position is
// noted and put back, so a reading in progress can continue where it was.
std::int32_t TNetBase::LireEnteteFichierControle(TClasseFormat& classe, TVersionLogiciel& entete) {
  classe = nullptr;
  entete = TVersionLogiciel{};
  if (ControleBase == nullptr) return -3;
  TFichierReseau* f = ControleBase->GetFichierOuvert();
  if (f == nullptr) return -1;
  const std::int64_t position = f->GetFlux()->Position();
  f->GetFlux()->FixerPosition(0);
  const std::int32_t code = TNetFormatter::LireVersion(f->GetFormatter(), ControleBase->GetExtension(), entete, classe);
  f->GetFlux()->FixerPosition(position);
  return code;
}

void TNetBase::AfficherProgressionLecture(IProgressionBase* progression) {
  if (progression == nullptr) return;
  const TVersionLogiciel programme = EnteteCourante();
  if (TVersionLogiciel::Inferieure(VersionOrigine, programme, 3))
    progression->AfficherTexte(Formater(TexteRessource(RS_ConversionBase),
                                        {TVersionLogiciel::EnTexte(VersionOrigine, false, 4, ""),
                                         TVersionLogiciel::EnTexte(programme, false, 4, "")}));
  else
    progression->AfficherTexte(Formater(TexteRessource(RS_LectureBase), {Chemin}));
}

// Common ending of a failed creation or opening. Files are closed first, then the structures
// released without saving user parameters, then the hook runs, and the control file's lock goes
// last. The control file may already be gone, hence the test.
void TNetBase::ApresEchec() {
  FermerFichiers();
  Fermer(false);
  FaireApresEchecOuverture();
  if (ControleBase != nullptr) ControleBase->Deverrouiller(true);
}

void TNetBase::CreerBase(const std::string& nom, const std::vector<std::uint8_t>& modes,
                         IProgressionBase* progression) {
  // This state is what allows OuvrirFichiers to create missing files. It is removed on success and
  // on failure alike, or a later opening would create files instead of leaving them absent.
  InclureEtat(EB_Creation);
  TProgressionGardee garde(progression);
  try {
    // Marks that no mode has been obtained. DefinirEntete comes next because it may rebuild the
    // list of files, which must be settled before they are named and opened.
    ModeOuverture = GOF_Aucun;
    DefinirEntete(EnteteCourante(), true);
    (void)DefinirNomFichier(nom, false);
    OuvrirFichiers(modes);
    if (ModeOuverture == GOF_Aucun)
      throw EExceptionNet(Creer<TErreur>(Formater("Impossible de créer le fichier %s", {Chemin})));
    ControleBase->Verrouiller(false, GOF_Aucun, 0);
    Liberer(DeclarerStructures());
    if (progression != nullptr) {
      progression->AfficherTexte(Formater(TexteRessource(RS_CreationBase), {Chemin}));
      garde.Demarrer();
    }
    ParametresParDefaut();
    InitialiserReglagesCreation();
    {
      const TPorteeSysteme systeme(*this);
      InitialiserTables();
    }
    // The default content is saved, the structures are declared again and the base is loaded, so a
    // new base passes through the same loading step as an existing one. The second save keeps what
    // the steps after the loading may have changed.
    if (TResultat* r = Enregistrer(nullptr)) throw EExceptionEcritureFichier(r);
    AfficherProgressionLecture(progression);
    Liberer(DeclarerStructures());
    if (!PeutCharger()) throw EExceptionAbandonLecture(6, nullptr);
    ChargerFichiers(nullptr, progression);
    ControlerApresLecture();
    (void)FaireApresOuverture(Entete());
    if (TResultat* r = Enregistrer(nullptr)) throw EExceptionEcritureFichier(r);
    MemoriserBaseRecente();
  } catch (...) {
    ExclureEtat(EB_Creation);
    ApresEchec();
    throw;
  }
  ExclureEtat(EB_Creation);
}

void TNetBase::OuvrirBase(const std::string& nom, const std::vector<std::uint8_t>& modes,
                          IProgressionBase* progression) {
  ModeOuverture = GOF_Aucun;
  TClasseFormat classe = nullptr;
  TVersionLogiciel entete{};
  // The file checked is the one that will be read: the name with the base's extension when
  // it has none of its own.
  std::string fichier = nom.empty() ? nom : netBaseCheminComplet(nom);
  if (!fichier.empty() && !Fichiers.empty() && ExtensionDe(fichier).empty())
    fichier = AvecExtension(fichier, Fichiers.front()->GetExtension());
  // The header is checked before the base is touched: an exception here leaves the tables and the
  // path as they were, and needs no ApresEchec since nothing has been opened.
  VerifierFichierBase(fichier, classe, entete);
  // The tables are declared as the file's own version had them, so that its contents can be read;
  // VersionOrigine keeps that version for the steps that follow the loading.
  DefinirEntete(entete, true);
  (void)DefinirNomFichier(nom, false);
  TProgressionGardee garde(progression);
  bool reussi = false;
  // Reason 6 is the value that calls for no signal. It changes only when ChargerFichiers abandons
  // with a reason of its own, so a refusal by PeutCharger, or a failure to open, is thrown to the
  // caller without SignalerAbandonLecture.
  std::uint8_t raison = 6;
  try {
    OuvrirFichiers(modes);
    if (ModeOuverture == GOF_Aucun)
      throw EExceptionNet(Creer<TErreur>(TexteRessource(RS_FichierAccesImpossible)));
    ControleBase->Verrouiller(false, GOF_Aucun, 0);
    Liberer(DeclarerStructures());
    if (!PeutCharger()) throw EExceptionAbandonLecture(6, nullptr);
    if (progression != nullptr) {
      AfficherProgressionLecture(progression);
      garde.Demarrer();
    }
    try {
      ChargerFichiers(classe, progression);
    } catch (const EExceptionAbandonLecture& e) {
      raison = e.GetRaison();
      throw;
    }
    garde.Terminer();
    // Assigned directly and not through DefinirEntete, which would redeclare the tables when the
    // versions differ and empty what has just been loaded.
    VersionCourante = EnteteCourante();
    FaireApresLecture(VersionCourante);
    ControlerApresLecture();
    (void)FaireApresOuverture(VersionOrigine);
    reussi = true;
  } catch (...) {
    garde.Terminer();
    ApresEchec();
    if (raison != 6) SignalerAbandonLecture(raison, VersionOrigine);
    throw;
  }
  if (reussi) MemoriserBaseRecente();
}

// ---------------------------------------------------------------------------
// Copies

TNetBase* TNetBase::CreerCopie() {
  // A blank base of this very class, filled in before its construction step.
  TPossede<TNetBase> copie(dynamic_cast<TNetBase*>(Classe().CreerVierge()));
  if (!copie) throw EExceptionNet(Creer<TErreur>(Formater("%s.CreerCopie impossible", {NomClasse()})));
  copie->ContexteBase = ContexteBase;
  copie->Numero = Numero;
  copie->ExtensionControle = ExtensionControle;
  copie->FabriqueControle = FabriqueControle;
  copie->IdentsAutomatiquesPermis = false;
  copie->Etats = static_cast<std::uint16_t>(1u << EB_Copie);  // never registered in the context
  copie->SourceCellules = SourceCellules != nullptr ? SourceCellules : this;
  copie->Construire();
  copie->ApresConstruction();
  InitialiserCopie(copie.get());
  // Declares the copy's tables for the same version, without changing its VersionOrigine. Only
  // then can the infos be carried over, table by table and by name; a table the copy lacks is
  // passed over.
  copie->DefinirEntete(Entete(), false);
  for (TCustomNetTable* t : Tables) {
    TCustomNetTable* autre = copie->TableParNom(t->GetNom());
    if (autre == nullptr) continue;
    auto infos = CreerPossede<TAssociationStringObject>(true);
    t->SauverInfosDans(infos.get());
    autre->RestaurerInfosDepuis(infos.get());
  }
  return copie.release();
}

// The copy serves to try the new files while this base keeps its own open. The question is asked
// again until the files open, the user gives up, which throws, or the current path is chosen,
// which turns this into a plain save.
void TNetBase::EnregistrerSous(const std::vector<std::uint8_t>& modesDonnes, IProgressionBase* progression,
                               std::int32_t contexte) {
  TPossede<TNetBase> copie(CreerCopie());
  copie->InclureEtat(EB_EnregistrementSous);
  std::vector<std::uint8_t> modes = modesDonnes;
  if (modes.empty()) ModesOuvertureParDefaut(modes);
  bool nouveauNom = false;
  for (;;) {
    std::string nom;
    if (!copie->DemanderNomFichier(contexte, nom) || nom.empty())
      throw EExceptionAbandonUtilisateur(Creer<TErreurAnnulation>());
    if (netBaseMemeChemin(netBaseCheminComplet(nom), Chemin)) break;
    (void)copie->DefinirNomFichier(nom, false);
    copie->OuvrirFichiers(modes);
    if (copie->GetModeOuverture() != GOF_Aucun) {
      nouveauNom = true;
      break;
    }
  }
  if (nouveauNom) {
    FermerFichiers();
    (void)DefinirNomFichier(copie->GetChemin(), false);
    // The files opened by the copy are handed over rather than opened a second time. They are
    // matched by position, which relies on both bases declaring their files in the same order; the
    // shorter list sets the limit.
    for (std::size_t i = 0; i < Fichiers.size() && i < copie->Fichiers.size(); ++i)
      Fichiers[i]->PrendreFichierOuvert(copie->Fichiers[i]);
    ModeOuverture = copie->GetModeOuverture();
  }
  TProgressionGardee garde(progression);
  garde.Demarrer();
  TResultat* r = Enregistrer(progression);
  garde.Terminer();
  // The new name is memorised before the result is examined: the base has already moved to the new
  // files, even if writing them then fails.
  if (nouveauNom) MemoriserBaseRecente();
  if (r != nullptr) throw EExceptionEcritureFichier(r);
}

// Writes the data elsewhere while this base keeps its path, its mode and its open session, so it
// stays modified if it was. The current path is refused, since creating the copy's files there
// would strike the base itself. Files are created first, then written, and the first failure ends
// the work.
TErreur* TNetBase::EnregistrerUneCopieSous(const std::string& nom) {
  if (netBaseMemeChemin(netBaseCheminComplet(nom), Chemin))
    return Creer<TErreur>("Appel EnregistrerUneCopieSous avec même fichier que la base source");
  std::string message;
  if (!TDisqueInfos::DisqueAccessible(netBaseCheminComplet(nom), &message, false)) return Creer<TErreur>(message);
  try {
    TPossede<TNetBase> copie(CreerCopie());
    (void)copie->DefinirNomFichier(nom, false);
    for (TNetFichier* f : copie->Fichiers)
      if (TErreur* e = f->Creer(GOF_LectureEcriture)) return e;
    for (TNetFichier* f : copie->Fichiers) {
      if (f != copie->ControleBase && f->NombreDonnees() == 0) continue;
      TResultat* r = f->Ecrire();
      if (r != nullptr) {
        auto* e = dynamic_cast<TErreur*>(r);
        return e != nullptr ? e : Creer<TErreur>(r->Message());
      }
    }
    return nullptr;
  } catch (const std::exception& e) {
    return Creer<TErreur>(e.what());
  }
}

TErreur* TNetBase::CopierFichiers(const std::string& nom) {
  try {
    const bool plusieurs = Fichiers.size() > 1;
    for (TNetFichier* f : Fichiers)
      if (TErreur* e = f->Copier(nom, ModeOuverture != GOF_LectureEcritureExclusive, plusieurs)) return e;
    return nullptr;
  } catch (const std::exception& e) {
    return Creer<TErreur>(e.what());
  }
}

// ---------------------------------------------------------------------------
// Verification and merge

TResultat* TNetBase::Verifier(TOptionsVerification* options) {
  if (options == nullptr) return nullptr;
  TCustomVerifiable* liste = Verifiables();
  if (!liste->GetVerificationActive()) return nullptr;
  // Keeps the controls that are both requested and enabled for this type: 0110 requested with 0011
  // enabled leaves 0010. When nothing is left there is nothing to verify, and null is returned
  // before any position is stacked.
  const std::uint8_t controles = liste->Options(options->GetType()) & options->GetOptions();
  if (controles == 0) return nullptr;
  auto etat = CreerPossede<TOptionsVerificationBase>(this, options, controles);
  const TPorteeSysteme systeme(*this);
  EmpilerPositions();
  TResultat* resultat = nullptr;
  try {
    TErreur::AjouterA(TraiterAvantVerifier(etat.get()), resultat, "TNetBase.Verifier : TraiterAvantVerifier");
    // The index runs over all the tables, including those that are no TNetQo, so that a mark in
    // Marques has the same position as its table in Tables.
    for (std::size_t i = 0; i < Tables.size(); ++i) {
      TNetQo* q = netBaseQo(Tables[i]);
      if (q == nullptr) continue;
      if (TErreur* e = q->Verifier(options)) {
        etat->Marques[i] = true;
        TErreur::AjouterA(e, resultat, "TNetBase.Verifier : Erreur de vérification");
      }
    }
    TErreur::AjouterA(TraiterApresVerifier(etat.get()), resultat, "TNetBase.Verifier : TraiterApresVerifier");
    if (resultat != nullptr) SignalerErreursVerification(etat.get(), resultat);
  } catch (...) {
    DepilerPositions();
    throw;
  }
  DepilerPositions();
  return resultat;
}

TResultat* TNetBase::FusionnerBases(TNetBase* source, TNetParametresFusion* parametres) {
  if (source == nullptr || parametres == nullptr)
    return Creer<TErreur>("TNetBase.FusionnerBases : Base source ou destination inexistante");
  const std::uint8_t genre = parametres->Genre;
  if (genre == 0) return nullptr;
  parametres->SetBaseSource(source);
  parametres->SetBaseDestination(this);
  parametres->GenreDemande = genre;
  TResultat* resultat = nullptr;
  // Phase 0 covers all the tables first, then the phase equal to the requested kind: kind 2 runs
  // phases 0 and 2. A kind above 3 would get phase 0 alone. Genre holds the current phase
  // meanwhile, GenreDemande the request, and each way out puts Genre back.
  for (std::uint8_t phase = 0; phase <= 3; ++phase) {
    if (phase != 0 && phase != genre) continue;
    parametres->Genre = phase;
    if (TResultat* e = FaireAvantFusion(source, parametres)) {
      parametres->Genre = genre;
      return e;
    }
    bool fin = false;
    try {
      for (std::int32_t i = 0; i < source->NombreTables() && !fin; ++i) {
        TCustomNetTable* t = source->Table(i);
        TCustomNetTable* destination = TableParNom(t->GetNom());
        if (destination == nullptr) continue;
        TResultat* r = TCustomNetTable::Fusionner(destination, t, parametres);
        parametres->TransfererResultat(resultat);
        if (r != nullptr && r != resultat) TErreur::AjouterA(r, resultat, "Erreur pendant la fusion");
        // In phase 0 the first table that returns a result ends the merge. In the later phase the
        // remaining tables are still merged and their results gathered. Either way, a result left
        // at the end of a phase prevents the next one.
        if (phase == 0 && r != nullptr) fin = true;
      }
    } catch (...) {
      (void)FaireApresFusion(source, parametres);
      parametres->Genre = genre;
      throw;
    }
    TResultat* apres = FaireApresFusion(source, parametres);
    if (resultat == nullptr) resultat = apres;
    if (fin || resultat != nullptr) break;
  }
  parametres->Genre = genre;
  return resultat;
}

// ---------------------------------------------------------------------------
// User parameters and deletion

void TNetBase::ChargerParametresUtilisateur() {
  const std::string nom = NomFichierParametres();
  if (!platform::FichierExiste(nom)) {
    ParametresParDefaut();
    return;
  }
  try {
    TPossede<TFichierReseau> f(TFichierReseau::CreerFichier(nom, GOF_LectureSeule, false, false, true));
    LireParametres(f->GetFormatter());
  } catch (const std::exception&) {
    // User parameters that cannot be read are left as they are.
  }
}

void TNetBase::EnregistrerParametresUtilisateur() {
  // Nothing is written, and nothing reported, when the disk of the base cannot be reached.
  if (!TDisqueInfos::DisqueAccessible(Chemin, nullptr, false)) return;
  try {
    // Written in memory, then put in place whole: a failed write leaves the former file.
    const std::string nom = NomFichierParametres();
    auto memoire = CreerPossede<TBinaryFormatter>();
    EcrireParametres(memoire.get());
    const std::vector<std::uint8_t>& octets = static_cast<platform::TFluxMemoire*>(memoire->GetFlux())->Octets();
    (void)platform::RemplacerFichierSur(
        nom, std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()), std::string());
  } catch (const std::exception&) {
    // Not saved: the base itself is.
  }
}

bool TNetBase::SupprimerFichiersBase() {
  bool tous = true;
  for (TNetFichier* f : Fichiers) {
    f->Fermer();
    // Supprimer stands on the left of && so that it is called for each file, even after one has
    // failed. Each file is closed just before its deletion.
    tous = f->Supprimer() && tous;
  }
  return tous;
}

bool TNetBase::SupprimerFichiers() {
  // The leftovers are looked for only once all the base's files are gone; if one resisted, its
  // backup and temporary files are kept.
  if (!SupprimerFichiersBase()) return false;
  // Only the files this base knows, named literally, in its own folder: never a link,
  // never anything but a regular file.
  namespace fs = std::filesystem;
  std::vector<fs::path> restes;
  const fs::path dossier = fs::path(Chemin).parent_path();
  for (TNetFichier* f : Fichiers) {
    restes.emplace_back(AvecExtension(f->GetChemin(), ".bak"));
    // A temporary file a replacement left: the file's name, a dot and six letters or digits.
    const std::string nom = fs::path(f->GetChemin()).filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(dossier.empty() ? fs::path(".") : dossier, ec), fin; !ec && it != fin;
         it.increment(ec)) {
      const std::string n = it->path().filename().string();
      // The length adds 7 for the dot and six characters: for "x.dat", the name "x.dat.a1B2c3" has
      // 5 + 7 = 12 and qualifies. The length is tested first, which makes reading the character
      // after the prefix valid. The cast to unsigned char is required by isalnum for accented
      // bytes.
      if (n.size() == nom.size() + 7 && n.compare(0, nom.size(), nom) == 0 && n[nom.size()] == '.' &&
          std::all_of(n.begin() + static_cast<std::ptrdiff_t>(nom.size()) + 1, n.end(),
                      [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
        restes.push_back(it->path());
    }
  }
  restes.emplace_back(NomFichierParametres());
  bool tous = true;
  for (const fs::path& p : restes) {
    // A path that does not lie directly in the base's folder is dropped before the disk is
    // consulted.
    if (p.parent_path() != dossier) continue;
    std::error_code ec;
    // The status is that of the entry itself and not of what a link points to, so a link is not
    // taken for a regular file. A leftover that does not exist is passed over and does not count
    // as a failure.
    const fs::file_status s = fs::symlink_status(p, ec);
    if (ec || !fs::exists(s) || !fs::is_regular_file(s)) continue;
    if (!fs::remove(p, ec) || ec) tous = false;
  }
  return tous;
}

}  // namespace brevanor
