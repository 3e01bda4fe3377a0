// The teacher statuses: the kind's declaration, its default statuses, its deletion that moves
// the teachers to the default definitive status, its accessors and procedures.
#include "model/establishment/Statuts.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TST = TypeStatut;
// The record is copied as raw bytes into the creation model, so its size is pinned: a field that
// changes it stops the build here until the layout below has been looked at again.
static_assert(sizeof(TST) == 64);

// Positions in stChamps, used by the keys, the dump and the orders; both lists must stay in the
// same order.
enum : std::uint8_t { stIdent, stLibelle, stStatut, stDefaut };
// The number after each offsetof is a packed position: the label occupies 4 to 54, then the kind
// takes byte 55 and the default flag byte 56.
constexpr std::array stChamps{
    ChampEntier("Ident", offsetof(TST, Ident), 0),
    ChampTexte("Libelle", offsetof(TST, Libelle), 4, LongueurLibelleStatut),
    ChampEntier("_Statut", offsetof(TST, Statut), 55, 1),  // named as the orders publish it
    ChampEntier("Defaut", offsetof(TST, Defaut), 56, 1),
};
// 3: the label, unique whatever its case; 4: default ones first, then the label; 5: default
// ones first, then the kind.
constexpr std::array<std::uint8_t, 1> stCle3{stLibelle};
// NumeroStatut lookups by kind do not use this index: it sorts by label within the default and the
// other statuses, while index 5 sorts by kind.
constexpr std::array<std::uint8_t, 2> stCle4{stDefaut, stLibelle};
constexpr std::array<std::uint8_t, 2> stCle5{stDefaut, stStatut};
// Shared by indexes 4 and 5: the first field, Defaut, runs downwards so that 1 comes before 0, and
// the second runs upwards. stParDefautDuGenre depends on this to stop early.
constexpr std::array<std::uint8_t, 2> stSens{SensDecroissant, SensCroissant};
constexpr std::array stIndex{TIndexGenre{3, stCle3, true}, TIndexGenre{4, stCle4, false, stSens},
                             TIndexGenre{5, stCle5, false, stSens}};
// The position of a label is its status kind: stCreerParDefaut stores it in Statut and
// stTexteGenre looks it up by that value. The order must therefore agree with StatutDefinitif and
// StatutProvisoire.
constexpr std::array<const char*, 2> stParDefaut{"WinStatutDefinitif", "WinStatutProvisoire"};

// A kind past the end of stParDefaut, such as 2, gives an empty text instead of reading outside
// the array.
std::string stTexteGenre(std::uint32_t v) {
  std::string texte;
  if (v < stParDefaut.size()) TraduireCle(stParDefaut[v], texte);
  return texte;
}
std::string stTexteBooleen(std::uint32_t v) {
  std::string texte;
  TraduireCle(v != 0 ? "WinConst/Vrai" : "WinConst/Faux", texte);
  return texte;
}
constexpr std::array stDump{
    TElementDump{"Libelle = '%s';", stLibelle},
    TElementDump{.Format = "Statut = '%s';", .Champ = stStatut, .Texte = &stTexteGenre},
    TElementDump{.Format = "Defaut = '%s';", .Champ = stDefaut, .Texte = &stTexteBooleen},
};

// The teachers' field that holds a status number. stSupprimer repeats this name to find the
// teachers to move, so both must change together.
constexpr std::array<const char*, 1> stChampsProfesseur{"NumeroStatut"};
// Two ways a status counts as used: it is protected as a default one, or a teacher refers to it.
// EtatReferenceStatut passes its flags on to these entries.
constexpr std::array stUtilisations{
    TUtilisationGenre{.Demande = RefStatutParDefaut, .Utilise = &UtiliseSiProtege},
    TUtilisationGenre{.Demande = RefStatutParProfesseur, .Genre = "PROFESSEUR", .Champs = stChampsProfesseur},
};

// Takes the table from the order itself, and gives null when it is of another class or has no
// cursor.
TNetGenre* stTable(TOrdreDBReseauModal* o) {
  auto* t = dynamic_cast<TNetGenre*>(o->Table());
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// The cast is valid only for orders on a single record; its callers are the deletion and field
// change handlers.
std::uint32_t stCible(TOrdreDBReseauModal* o) { return static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible(); }

// The default status of a kind: along index 5, the first record with Defaut set and the kind.
std::uint32_t stParDefautDuGenre(TNetGenre* t, std::uint8_t genre) {
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  for (std::uint32_t n : NumerosSelonIndex(t, 5)) {
    TST s;
    // A record that can't be read is skipped and does not end the search.
    if (!TypeQo::LireArticle(t->Curseur(), n, &s)) continue;
    // Default statuses come first along index 5, so the first one without the flag ends the
    // search. With (Defaut, Statut) records (1,0), (0,0), (0,1), a search for kind 1 stops at the
    // second and gives 0, although an ordinary status of that kind exists.
    if (s.Defaut == 0) break;
    if (s.Statut == genre) return n;
  }
  return 0;
}

// Each default label without its status gets one, of its kind and marked default; errors
// under (148, 7, none).
TResultat* stCreerParDefaut(TOrdreDBReseauModal* o) {
  TNetGenre* t = stTable(o);
  if (t == nullptr) return nullptr;
  // The labels are expected in the order of stParDefaut, as the loop index becomes the status kind
  // below.
  const std::vector<std::string> libelles = LibellesParDefautGenre(GenreStatut);
  TResultatParCode* cumul = nullptr;
  for (std::size_t i = 0; i < libelles.size(); ++i) {
    TST s;
    EcrireTexteCourt(&s.Libelle, LongueurLibelleStatut, libelles[i]);
    {
      const TPositionGardee garde(t);
      // A status already bearing the label is left as it is, whatever its kind or flag, since
      // index 3 allows a label once. Running the order again therefore adds nothing for labels
      // already present.
      if (t->ChercherCle(3, &s) != 0) continue;
    }
    s.Statut = static_cast<std::uint8_t>(i);
    s.Defaut = 1;
    // A second guard covers the creation; the one above ended with its block, once the search was
    // done.
    const TPositionGardee garde(t);
    TOrdreDBReseauModal* creation = CreerOrdreGenre(GenreStatut, "TOrdreCreerStatutSurModele", t, o->GetMode());
    if (auto* c = dynamic_cast<TOrdreGenreCreation*>(creation)) {
      const auto* octets = reinterpret_cast<const std::uint8_t*>(&s);
      c->Modele.assign(octets, octets + sizeof s);
    }
    TResultatParCode* r = nullptr;
    // A failed creation is added to the accumulated result and the loop goes on, so one refused
    // label does not prevent the next. The result stays null when nothing failed.
    if (!ExecuterCreationGenre(creation, &r) && r != nullptr)
      (void)TResultatParCode::AjouterSiErreur(r, cumul, ModuleStatut, 7, NumeroAucun);
    else
      Liberer(r);
  }
  return cumul;
}

// Missing 3; a default status unforced 38; its teachers take the default definitive status
// (the deletion of that status itself refused 38 while a teacher has it, forced or not); then,
// unless checking only, the record. A refusal of the teachers' order is (148, 9, the status).
TResultat* stSupprimer(TOrdreDBReseauModal* o) {
  const std::uint32_t n = stCible(o);
  return o->TraiterForme(ModuleStatut, 9, n, [&] {
    TNetGenre* t = stTable(o);
    if (t == nullptr) LeverErreurParCode(3, n);
    // The table must stand on the status before t->Article() is tested for protection on the next
    // line.
    o->AllerAExistant(n);
    // Parameter 0 is the force flag set by SupprimerStatut; it lifts only this refusal, not the
    // one below for the replacement status.
    if (!o->GetBooleen(0) && EstArticleProtege(t, t->Article())) LeverErreurParCode(38, n);
    TNetBase* base = o->Base();
    const std::uint32_t defaut = NumeroStatutDefinitifParDefaut(base);
    TNetGenre* professeurs = TableDuGenre(base, "PROFESSEUR");
    const std::vector<std::uint32_t> numeros =
        professeurs != nullptr ? ArticlesReferencant(professeurs, "NumeroStatut", n) : std::vector<std::uint32_t>{};
    if (!numeros.empty()) {
      // The teachers can't be moved from the status to itself. Without teachers this test is not
      // reached, so a forced deletion of the default definitive status can go through.
      if (n == defaut) LeverErreurParCode(38, n);
      ExecuterSurReferencants(
          o, "PROFESSEUR", "TOrdreModifierStatutTableauProfesseurs", numeros,
          [&](TOrdreDBReseauModal* ordre) { DefinirNombreOrdre(ordre, 0, defaut); }, 9, n);
    }
    // The teachers' order stands before this exit, so that a run which only checks also meets its
    // refusals.
    if (!o->AvecEcriture()) return;
    // Positions the table again right before the deletion, as the search for the default status
    // and the teachers' order have run since the first positioning.
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

// Missing 3; a default status 8 (its label and its kind alike); then the field.
TResultat* stModifierProtege(TOrdreDBReseauModal* o) {
  const std::uint32_t n = stCible(o);
  // The protection is checked in a first pass of its own; a null result means no objection, and
  // only then does the standard field change run. There is no force flag here, unlike the
  // deletion.
  if (TResultat* r = o->TraiterForme(ModuleStatut, 4, n, [&] {
        TNetGenre* t = stTable(o);
        if (t == nullptr) LeverErreurParCode(3, n);
        o->AllerAExistant(n);
        if (EstArticleProtege(t, t->Article())) LeverErreurParCode(8, n);
      }))
    return r;
  // The form takes the field from the order's row, which lets one handler serve both the label and
  // the kind.
  return static_cast<TOrdreGenreUnitaire*>(o)->TraiterSelonForme();
}

// Gives the parameter numbers CreerStatut fills: 0 label, 1 kind, 2 default flag.
constexpr std::array<std::uint8_t, 3> stCreation{stLibelle, stStatut, stDefaut};
using F = FormeOrdre;
constexpr std::span<const TChampGenre> stC{stChamps};
// No row changes Defaut: among these orders the flag is set only at creation.
constinit const TClasseOrdreGenre stOrdres[] = {
    {"TOrdreCreerStatutsParDefaut", &GenreStatut, stC, F::ParDefaut, -1, nullptr, nullptr, {}, &stCreerParDefaut},
    {"TOrdreCreerStatutSurModele", &GenreStatut, stC, F::CreerSurModele},
    {"TOrdreCreerStatut", &GenreStatut, stC, F::Creer, -1, nullptr, nullptr, stCreation},
    {"TOrdreSupprimerStatut", &GenreStatut, stC, F::Supprimer, -1, nullptr, nullptr, {}, &stSupprimer},
    {"TOrdreModifierLibelleStatut", &GenreStatut, stC, F::ModifierChamp, stLibelle, "Libelle", nullptr, {},
     &stModifierProtege},
    {"TOrdreModifierStatutStatut", &GenreStatut, stC, F::ModifierChamp, stStatut, "_Statut", nullptr, {},
     &stModifierProtege},
};

}  // namespace

// There is no .Cascades entry because stSupprimer moves the teachers itself: the replacement is a
// status looked up at that moment, not a fixed value.
constinit const TGenreTable GenreStatut{
    .Nom = "STATUT",
    .ClasseTable = "TNetStatut",
    .Module = ModuleStatut,
    .TailleMemoire = sizeof(TST),
    .TailleReseau = TailleReseauStatut,
    .Champs = stChamps,
    .Index = stIndex,
    .ParDefaut = stParDefaut,
    .ChampLibelle = stLibelle,
    .Dump = stDump,
    .Fusion = FusionGenre::ParCle,
    .Ordres = stOrdres,
    .DefautsALaCreation = true,
    .Utilisations = stUtilisations,
};

void InitialiserStatuts() { (void)EnregistrerGenre(GenreStatut); }

TNetGenre* TableStatut(TNetBase* base) { return TableDuGenre(base, GenreStatut.Nom); }

// Gives 0 when no status is both definitive and flagged as default; an ordinary definitive status
// does not count.
std::uint32_t NumeroStatutDefinitifParDefaut(TNetBase* base) {
  return stParDefautDuGenre(TableStatut(base), StatutDefinitif);
}
std::uint32_t NumeroStatutProvisoireParDefaut(TNetBase* base) {
  return stParDefautDuGenre(TableStatut(base), StatutProvisoire);
}

bool StatutExiste(TNetBase* base, std::uint32_t numero) { return ExisteDansGenre(base, GenreStatut.Nom, numero); }

namespace {
// Common read of the accessors below. Number 0, a missing record or an absent table gives false,
// and each accessor then chooses its own fallback.
bool stLire(TNetBase* base, std::uint32_t numero, TST& s) {
  TNetGenre* t = TableStatut(base);
  return t != nullptr && t->Curseur() != nullptr && numero != 0 && t->Existe(numero) &&
         TypeQo::LireArticle(t->Curseur(), numero, &s);
}
}  // namespace

// A status that can't be read counts as definitive, and StatutEstProvisoire likewise answers true
// for it. The two are thus not opposites: for number 0 both are true, so a caller can't deduce one
// by negating the other.
bool StatutEstDefinitif(TNetBase* base, std::uint32_t numero) {
  TST s;
  return !stLire(base, numero, s) || s.Statut == StatutDefinitif;
}
bool StatutEstProvisoire(TNetBase* base, std::uint32_t numero) {
  TST s;
  return !stLire(base, numero, s) || s.Statut == StatutProvisoire;
}
std::string LibelleStatut(TNetBase* base, std::uint32_t numero) {
  TST s;
  return stLire(base, numero, s) ? LireTexteCourt(&s.Libelle) : std::string();
}
std::uint32_t IdentStatut(TNetBase* base, std::uint32_t numero) {
  TST s;
  return stLire(base, numero, s) ? s.Ident : 0;
}
std::uint32_t NumeroStatutDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(TableStatut(base), ident);
}
// The key holds only the label, cut as a stored one would be. On success the table is left on the
// status found.
bool ChercherStatutParLibelle(TNetBase* base, std::string_view libelle) {
  TNetGenre* t = TableStatut(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  TST cle;
  EcrireTexteCourt(&cle.Libelle, LongueurLibelleStatut, libelle);
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n);
}
// The translated name of the status's kind, not its own label: a renamed definitive status still
// gives the text of "WinStatutDefinitif".
std::string TexteGenreStatut(TNetBase* base, std::uint32_t numero) {
  TST s;
  return stLire(base, numero, s) ? stTexteGenre(s.Statut) : std::string();
}
std::uint32_t EtatReferenceStatut(TNetBase* base, std::uint32_t numero, std::uint32_t drapeaux) {
  return UtilisationsGenre(TableStatut(base), numero, drapeaux);
}
std::uint32_t DernierEtatReferenceStatut(TNetBase* base) { return DerniereUtilisationGenre(TableStatut(base)); }

bool CreerStatutsParDefaut(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterOrdreGenre(OrdreGenreDeBase(GenreStatut, base, "TOrdreCreerStatutsParDefaut", mode), resultat);
}
bool CreerStatut(TNetBase* base, std::string_view libelle, std::uint8_t statut, bool defaut,
                 TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreStatut, base, "TOrdreCreerStatut", mode);
  if (o != nullptr) {
    o->SetChaine(0, std::string(libelle));
    o->SetCardinal(1, statut);
    o->SetCardinal(2, defaut ? 1 : 0);
  }
  // The parameters are the same in both cases; mode 1 runs the order through the general function,
  // the other modes through the one for creations.
  return mode == 1 ? ExecuterOrdreGenre(o, resultat) : ExecuterCreationGenre(o, resultat);
}
bool SupprimerStatut(TNetBase* base, std::uint32_t numero, bool forcer, TResultatParCode** resultat,
                     std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreStatut, base, "TOrdreSupprimerStatut", numero, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetBooleen(0, forcer); });
}
bool ModifierLibelleStatut(TNetBase* base, std::uint32_t numero, std::string_view libelle,
                           TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreStatut, base, "TOrdreModifierLibelleStatut", numero, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetChaine(0, std::string(libelle)); });
}
// Goes through stModifierProtege like the label change, so a default status is refused with error
// 8 and keeps its kind.
bool ModifierStatutStatut(TNetBase* base, std::uint32_t numero, std::uint8_t statut, TResultatParCode** resultat,
                          std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreStatut, base, "TOrdreModifierStatutStatut", numero, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, statut); });
}

}  // namespace brevanor
