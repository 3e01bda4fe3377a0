// The modality kind: its declaration (the default records, the check of the GEP modality, dump,
// order rows), the deletion that gives courses and forecast services the default modality, the
// field orders, the matching with the GEP modalities and the transfer of these, the merge, the
// accessors and the procedures.
#include "model/administration/Modalites.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "containers/ArraysValeurs.h"
#include "core/objects/DomaineHebdomadaire.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/administration/ModalitesGEP.h"
#include "model/courses/Cours.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/Fusion.h"
#include "netbase/NetBase.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

using TMd = TypeModalite;
using F = FormeOrdre;

// These values are positions in mdChamps, so both lists must keep the same order. The indexes, the
// dump, the check and the order rows name their field by them, and mdModifierTexte subscripts
// mdChamps with one.
enum : std::uint8_t { mdIdent, mdModaliteGEP, mdCode, mdLibelle };

// Shared by the order table, the check below and the code that builds these orders by class name,
// so that one spelling serves them all.
constexpr const char* mdSuppression = "TOrdreSupprimerModalite";
constexpr const char* mdModifierGEP = "TOrdreModifierModaliteGEPModalite";

// The offsets 0, 4, 8 and 11 step by four per integer and by three for the two-character code, a
// text taking one byte more than its width. mdModifierTexte takes its width and memory offset from
// here, while NumeroDeCode, CodeParDefaut and Creer repeat 2 and 15 as literals: change them
// together.
constexpr std::array mdChamps{
    ChampEntier("Ident", offsetof(TMd, Ident), 0),
    ChampReference("NumeroModaliteGEP", offsetof(TMd, ModaliteGEP), 4, "MODALITEGEP", "Modalite GEP Inexistante", 81),
    ChampTexte("Code", offsetof(TMd, Code), 8, 2),
    ChampTexte("Libelle", offsetof(TMd, Libelle), 11, 15),
};
constexpr std::array<std::uint8_t, 1> mdCle3{mdCode};
constexpr std::array<std::uint8_t, 1> mdCle4{mdModaliteGEP};
// Index 3 is unique, so two modalities can't share a code. Index 4 isn't, because several
// modalities may carry the same GEP modality, for instance those that mdCorrespondances sends to
// "CG".
constexpr std::array mdIndex{TIndexGenre{3, mdCle3, true}, TIndexGenre{4, mdCle4, false}};
// A translation key, not the code itself: CodeParDefaut translates it and cuts it to two
// characters.
constexpr std::array<const char*, 1> mdParDefaut{"WinCoursModaliteCG"};

constexpr std::array mdDump{
    TElementDump{.Format = "ModaliteGEP = %d;", .Champ = mdModaliteGEP, .ChampsImbriques = 1u << 3},
    TElementDump{"Code = '%s';", mdCode},
    TElementDump{"Libelle = '%s';", mdLibelle},
};

// A GEP modality reference that fails the check is tied to two orders of this kind, one changing
// the reference and one deleting the modality.
constexpr std::array mdVerificateurs{
    TVerificateurGenre{.Champ = mdModaliteGEP,
                       .Message = "NumeroModaliteGEP",
                       .ClasseCorrection = mdModifierGEP,
                       .TexteCorrection = "Correction NumeroModaliteGEP pour le Modalite ",
                       .ClasseSuppression = mdSuppression},
};

// The result of the read can be ignored because LireArticle resets the record first: a missing
// modality comes back with GEP modality 0 and an empty code.
TMd mdLire(TNetBase* base, std::uint32_t n) {
  TMd m;
  (void)TModalite::LireArticle(base, n, m);
  return m;
}

// The record orders run locally in the order's mode, each failure added to the cumulated
// result (module 53, code 4), the walk going on.
struct TCumulModalites {
  // The order being run; it lends its base and its mode to each record order made below, so a
  // check-only run stays one throughout.
  TOrdreDBReseauModal* Ordre;
  // Null as long as no failure was added, which is why callers can return it directly as their
  // answer.
  TResultatParCode* Cumul = nullptr;

  // Returns the new modality's number, or 0 when the order can't be built or is refused. The label
  // is left empty.
  std::uint32_t Creer(std::uint32_t modaliteGEP, const std::string& code) {
    TNetGenre* t = TModalite::Table(Ordre->Base());
    // One null test covers a missing table, an order that couldn't be built and an order of
    // another type, since dynamic_cast of a null pointer gives null.
    auto* c = dynamic_cast<TOrdreDBReseauCreation*>(
        t != nullptr ? CreerOrdreGenre(GenreModalite, "TOrdreCreerModalite", t, Ordre->GetMode()) : nullptr);
    if (c == nullptr) return 0;
    // Arguments 0, 1 and 2 follow mdCreation: GEP modality, code, label.
    c->SetCardinal(0, modaliteGEP);
    c->SetChaine(1, code);
    c->SetChaine(2, "");
    return c->ExecuterEnLocalEtCumuler(0, Cumul, ModuleModalite, 4, NumeroAucun);
  }
  void DonnerModaliteGEP(std::uint32_t modalite, std::uint32_t modaliteGEP) {
    TNetGenre* t = TModalite::Table(Ordre->Base());
    auto* u = dynamic_cast<TOrdreDBReseauUnitaire*>(
        t != nullptr ? CreerOrdreGenre(GenreModalite, mdModifierGEP, t, Ordre->GetMode()) : nullptr);
    if (u == nullptr) return;
    u->SetCardinal(0, modaliteGEP);
    (void)u->ExecuterEnLocalSurEtCumuler(modalite, Cumul, ModuleModalite, 4, NumeroAucun);
  }
  // Sets one value on a whole list by a single array order, such as 1 for the processed flag or 0
  // for no GEP modality. An empty list runs no order.
  void Tableau(const TGenreTable& genre, const char* classe, const std::vector<std::uint32_t>& numeros,
               std::uint32_t valeur) {
    TNetGenre* t = TableDuGenre(Ordre->Base(), genre.Nom);
    if (t == nullptr || numeros.empty()) return;
    // The order only gets the raw pointer; this local owner keeps the array alive until the order
    // has run.
    auto tableau = CreerPossede<TArrayOfNumero>();
    for (std::uint32_t n : numeros) (void)tableau->Ajouter(n);
    TOrdreDBReseauModal* o = CreerOrdreGenre(genre, classe, t, Ordre->GetMode(), tableau.get());
    if (o == nullptr) return;
    o->SetCardinal(0, valeur);
    (void)o->ExecuterEnLocalEtCumuler(Cumul, ModuleModalite, 4, NumeroAucun);
  }
};

// The records of a table in record order.
std::vector<std::uint32_t> mdEnOrdre(TNetGenre* t) {
  // The numbers are copied out before the caller starts its walk, so the records it creates or
  // changes on the way don't disturb the list.
  std::vector<std::uint32_t> numeros;
  if (t == nullptr || t->Curseur() == nullptr) return numeros;
  // Positions start at 1 and include the last one; a position that yields number 0 is skipped.
  for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p)
    if (const std::uint32_t n = TypeQo::ArticleALaPosition(t->Curseur(), p, 2); n != 0) numeros.push_back(n);
  return numeros;
}

// The empty modality, then the default one, each when no modality has its code; a failure
// under (53, 7).
TResultat* mdParDefautTraiter(TOrdreDBReseauModal* o) {
  TNetBase* base = o->Base();
  if (TModalite::Table(base) == nullptr) return nullptr;
  TCumulModalites cumul{o};
  // The lookup before each creation makes the order repeatable: run on a base that already holds
  // both codes, it creates nothing and answers null.
  for (const std::string& code : {std::string(), TModalite::CodeParDefaut()})
    if (TModalite::NumeroDeCode(base, code) == 0) (void)cumul.Creer(0, code);
  if (cumul.Cumul == nullptr) return nullptr;
  // The gathered failures are hung under one result of code 7, so the caller sees a single error
  // with its details beneath.
  TResultatParCode* r = Creer<TResultatParCode>(ModuleModalite, 7, NumeroAucun);
  r->AjouterResultat(cumul.Cumul);
  return r;
}

// Missing 3; the default modality unless forced 38; its normal teaching courses given the
// default modality over the whole year by the facade opened in the order's mode (refused: 9),
// its forecast services and forecast class services too, in the order's mode; then, unless
// checking only, the record.
TResultat* mdSupprimer(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  TNetBase* base = o->Base();
  // The body relies on LeverErreurParCode not returning: a raised error skips the steps after it,
  // the deletion included.
  return o->TraiterForme(ModuleModalite, 9, n, [&] {
    o->AllerAExistant(n);
    const std::uint32_t defaut = TModalite::NumeroParDefaut(base);
    // Argument 0 is the forcerSiParDefaut flag set by TModalite::Supprimer.
    if (!o->GetBooleen(0) && n == defaut) LeverErreurParCode(38, n);
    // The default modality can't replace itself. With default 7, deleting 12 moves its uses to 7,
    // while a forced deletion of 7 moves them to 0, no modality. A base without a default modality
    // also gives 0.
    const std::uint32_t remplacant = n == defaut ? 0 : defaut;
    // The courses are collected first and handed to the facade in one call. A course of another
    // status that refers to the modality is left out of the list.
    std::vector<std::uint32_t> cours;
    for (std::uint32_t c : ArticlesReferencant(TCours::Table(base), "Modalite", n)) {
      TypeCours lu;
      if (TCours::Lire(base, c, lu) && lu.StatutCours == SC_EnseignementNormal) cours.push_back(c);
    }
    // The facade is needed only when there are courses to change, so a modality without any can be
    // deleted even where no application context is present.
    if (!cours.empty()) {
      TContexteApplication* contexte = base->Contexte();
      IFacadeEmploiDuTemps* facade =
          contexte != nullptr ? ServicesEmploiDuTemps(*contexte, base->GetNumero()).Facade : nullptr;
      // A missing facade counts as a refusal: the deletion stops with 9 rather than leave normal
      // teaching courses on a modality about to go.
      if (facade == nullptr || !facade->ModifierModaliteCoursSelonMode(o->GetMode(), cours, remplacant,
                                                                       TypeDomaineHebdomadaire::AnneeEntiere()))
        LeverErreurParCode(9, n);
    }
    // Both array orders below take the replacement as their argument 0.
    const auto valeur = [remplacant](TOrdreDBReseauModal* e) { e->SetCardinal(0, remplacant); };
    ExecuterSurReferencants(o, "SERVICEPREVISIONNEL", "TOrdreModifierModaliteTableauServicesPrevisionnels",
                            ArticlesNommant(TableDuGenre(base, "SERVICEPREVISIONNEL"), "MODALITE", n), valeur, 9, n);
    ExecuterSurReferencants(o, "SERVICECLASSEPREV", "TOrdreModifierModaliteTableauServicesClassePrev",
                            ArticlesNommant(TableDuGenre(base, "SERVICECLASSEPREV"), "MODALITE", n), valeur, 9, n);
    // A check-only run stops here, after the courses and both kinds of service have been tried in
    // the same mode, so it reports their refusals too.
    if (!o->AvecEcriture()) return;
    // The steps above work through other orders and searches, so the table is placed on the
    // modality again before its record is deleted.
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

// A GEP modality that names nothing (0 allowed) 11 with it; missing 3; the field (4).
TResultat* mdModifierModaliteGEP(TOrdreDBReseauModal* o) { return ModifierReferenceGenre(o, ModuleModalite, mdChamps); }

// Missing 3; the default modality's code 8; the text cut to its width (4 when the write
// fails, a code taken included). The label of the default modality may change.
TResultat* mdModifierTexte(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  // The order's row tells which field is meant; that is how the code order and the label order
  // share this handler.
  const std::int32_t champ = LigneDeOrdre(o)->Champ;
  const TChampGenre& c = mdChamps[static_cast<std::size_t>(champ)];
  // The width comes from the field's declaration: a code "ABC" becomes "AB", and a label of 20
  // characters keeps its first 15.
  const std::string texte = platform::PremiersCaracteres(o->GetChaine(0), c.Taille);
  return o->TraiterForme(ModuleModalite, 4, n, [&] {
    o->AllerAExistant(n);
    // The default modality is recognised by its code alone. Changing that code would leave
    // NumeroParDefaut with nothing to find, and deletions without a replacement.
    if (champ == mdCode && n == TModalite::NumeroParDefaut(o->Base())) LeverErreurParCode(8, n);
    if (!o->AvecEcriture()) return;
    // NumeroParDefaut searches the same table, so the record is made current again before its
    // buffer is altered and written.
    o->AllerAExistant(n);
    EcrireTexteCourt(o->Tampon() + c.Memoire, c.Taille, texte);
    o->EcrireModification(n);
  });
}

// The matching of both lists by code (the empty modality left out): a modality keeps a GEP
// modality of its code, else takes the one of its code or, failing that, "CG", else loses
// its GEP modality; the GEP modalities matched are processed; each GEP modality not processed
// yet then gets the modality of its code without GEP modality, or a new one. The walk goes on
// past a refused order; the refusals are gathered in the answer.
TResultat* mdCorrespondances(TOrdreDBReseauModal* o) {
  TNetBase* base = o->Base();
  TCumulModalites cumul{o};
  // The two lists hold different things: traitees the GEP modalities matched, possibly repeated
  // when several modalities share one, and sansGEP the modalities left without any.
  std::vector<std::uint32_t> traitees, sansGEP;
  for (std::uint32_t m : mdEnOrdre(TModalite::Table(base))) {
    const TMd md = mdLire(base, m);
    const std::string code = LireTexteCourt(&md.Code);
    if (code.empty()) continue;
    std::uint32_t gep = md.ModaliteGEP;
    // A link is kept only if it is set, its target exists and a search by this modality's code
    // finds that same target. A modality "GR" linked to 5 while "GR" is GEP modality 8 is moved to
    // 8; with no "GR" there, it goes to "CG".
    if (gep == 0 || !TModaliteGEP::Existe(base, gep) || TModaliteGEP::NumeroDeCode(base, code) != gep) {
      gep = TModaliteGEP::NumeroDeCode(base, code);
      if (gep == 0) gep = TModaliteGEP::NumeroDeCode(base, "CG");
      if (gep != 0) cumul.DonnerModaliteGEP(m, gep);
    }
    (gep != 0 ? traitees : sansGEP).push_back(gep != 0 ? gep : m);
  }
  // Must run before the second walk, which reads the processed flag to pass over the GEP
  // modalities just matched.
  cumul.Tableau(GenreModaliteGEP, "TOrdreModifierTraiteTableauModalitesGEP", traitees, 1);
  cumul.Tableau(GenreModalite, "TOrdreModifierModaliteGEPTableauModalite", sansGEP, 0);
  // The list is reused for the second walk, which marks only the GEP modalities it deals with
  // itself.
  traitees.clear();
  for (std::uint32_t gep : mdEnOrdre(TModaliteGEP::Table(base))) {
    if (TModaliteGEP::GetTraite(base, gep)) continue;
    const std::string code = TModaliteGEP::GetCode(base, gep);
    std::uint32_t m = TModalite::NumeroDeCode(base, code);
    if (m == 0 || TModalite::GetModaliteGEP(base, m) != 0) {
      const std::uint32_t cree = cumul.Creer(0, code);
      // When creation returns 0 the code is searched once more, and the modality found, if there
      // is one, receives the GEP modality below.
      m = cree != 0 ? cree : TModalite::NumeroDeCode(base, code);
    }
    // Without a modality to carry it, the GEP modality isn't added to the list, so this walk
    // doesn't mark it as processed.
    if (m == 0) continue;
    // Needed for a new modality as well, since it was created with GEP modality 0.
    cumul.DonnerModaliteGEP(m, gep);
    traitees.push_back(gep);
  }
  cumul.Tableau(GenreModaliteGEP, "TOrdreModifierTraiteTableauModalitesGEP", traitees, 1);
  return cumul.Cumul;
}

// One source modality: its GEP modality translated (none: left out of a conversion, else no
// GEP modality); found again by code, else created; the correspondence recorded.
TResultat* mdFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  TNetBase* base = table->GetBase();
  if (base == nullptr || table->Curseur() == nullptr) return nullptr;
  TMd m;
  // Works on a copy, as the fields are adapted to the target base below; the source must have the
  // memory layout of TypeModalite.
  std::memcpy(&m, source, sizeof m);
  const std::uint32_t numeroSource = TypeQo::ArticleCourant(source);
  // Position and ident belong to the source base and must not be carried into the target.
  m.Position = 0;
  m.Ident = 0;
  // A GEP modality of 0 needs no translation and is kept as it is.
  if (m.ModaliteGEP != 0 && !TraduireReferenceFusion(parametres, "MODALITEGEP", m.ModaliteGEP)) {
    if (parametres->Genre == 3) return nullptr;
    m.ModaliteGEP = 0;
  }
  // The search and the creation below can move the target table; the guard puts its position back
  // on leaving the function.
  const TPositionGardee garde(table);
  // Only the code decides the match. A modality already present keeps its own label and GEP
  // modality, and the source values are used just for a creation.
  std::uint32_t cible = table->ChercherCle(3, &m);
  if (cible == 0) {
    TResultatParCode* r = nullptr;
    // The new record is the table's current one after a successful creation, so its number must be
    // read before the guard restores the position.
    if (CreerSurModeleGenre(GenreModalite, base, "TOrdreCreerModaliteSurModele", &m, &r, 0))
      cible = TypeQo::ArticleCourant(table->Curseur());
    // The creation's result is released here and not passed on: after a refusal cible stays 0 and
    // no correspondence is noted.
    Liberer(r);
  }
  if (cible != 0 && parametres->TableSource != nullptr)
    parametres->Correspondances.NoterCorrespondanceFusion(parametres->TableSource, numeroSource, cible);
  return nullptr;
}

// The uses of a modality: 1 the default one, 2 a normal teaching course carries it, 4 a forecast
// service, 8 a forecast class service.
bool mdEstParDefaut(TNetGenre* table, std::uint32_t n) {
  // The test on 0 matters because NumeroParDefaut answers 0 when there is no default modality.
  return n != 0 && n == TModalite::NumeroParDefaut(table->GetBase());
}
// Applies the same status test as mdSupprimer, so a modality carried only by courses of another
// status isn't reported as used by courses. The first match ends the search.
bool mdDeCoursNormal(TNetGenre* table, std::uint32_t n) {
  TNetBase* base = table->GetBase();
  for (std::uint32_t c : ArticlesReferencant(TCours::Table(base), "Modalite", n)) {
    TypeCours lu;
    if (TCours::Lire(base, c, lu) && lu.StatutCours == SC_EnseignementNormal) return true;
  }
  return false;
}
bool mdDeServicePrevisionnel(TNetGenre* table, std::uint32_t n) {
  return !ArticlesNommant(TableDuGenre(table->GetBase(), "SERVICEPREVISIONNEL"), "MODALITE", n).empty();
}
bool mdDeServiceClassePrev(TNetGenre* table, std::uint32_t n) {
  return !ArticlesNommant(TableDuGenre(table->GetBase(), "SERVICECLASSEPREV"), "MODALITE", n).empty();
}
// Each row reports the same bit that asks for it. The course and service tests use the searches of
// mdSupprimer, so the uses shown are those a deletion would have to replace.
constexpr std::array mdUtilisations{
    TUtilisationGenre{.Demande = UM_ParDefaut, .Signale = UM_ParDefaut, .Utilise = &mdEstParDefaut},
    TUtilisationGenre{.Demande = UM_Cours, .Signale = UM_Cours, .Utilise = &mdDeCoursNormal},
    TUtilisationGenre{
        .Demande = UM_ServicesPrevisionnels, .Signale = UM_ServicesPrevisionnels, .Utilise = &mdDeServicePrevisionnel},
    TUtilisationGenre{
        .Demande = UM_ServicesClassePrev, .Signale = UM_ServicesClassePrev, .Utilise = &mdDeServiceClassePrev},
};

constexpr std::span<const TChampGenre> mdC{mdChamps};
// The order of this list sets the argument numbers of the creation order, which
// TCumulModalites::Creer and TModalite::Creer fill as 0, 1 and 2.
constexpr std::array<std::uint8_t, 3> mdCreation{mdModaliteGEP, mdCode, mdLibelle};
// A row ending in a function is run by it; the others rely on the general handling of their form.
// The array order for the GEP modality also names the single-record order it goes with.
constinit const TClasseOrdreGenre mdOrdres[] = {
    {"TOrdreCreerModaliteParDefaut", &GenreModalite, mdC, F::ParDefaut, -1, nullptr, nullptr, {}, &mdParDefautTraiter},
    {"TOrdreCreerModaliteSurModele", &GenreModalite, mdC, F::CreerSurModele},
    {"TOrdreCreerModalite", &GenreModalite, mdC, F::Creer, -1, nullptr, nullptr, mdCreation},
    {mdSuppression, &GenreModalite, mdC, F::Supprimer, -1, nullptr, nullptr, {}, &mdSupprimer},
    {mdModifierGEP,
     &GenreModalite,
     mdC,
     F::ModifierChamp,
     mdModaliteGEP,
     "NumeroModaliteGEP",
     nullptr,
     {},
     &mdModifierModaliteGEP},
    {"TOrdreModifierModaliteGEPTableauModalite", &GenreModalite, mdC, F::ModifierChampTableau, mdModaliteGEP,
     "NumeroModaliteGEP", mdModifierGEP},
    {"TOrdreModifierCodeModalite",
     &GenreModalite,
     mdC,
     F::ModifierChamp,
     mdCode,
     "Code",
     nullptr,
     {},
     &mdModifierTexte},
    {"TOrdreModifierLibelleModalite",
     &GenreModalite,
     mdC,
     F::ModifierChamp,
     mdLibelle,
     "Libelle",
     nullptr,
     {},
     &mdModifierTexte},
    {"TOrdreTraiterCorrespondancesModalites",
     &GenreModalite,
     mdC,
     F::Table,
     -1,
     nullptr,
     nullptr,
     {},
     &mdCorrespondances},
};

// Takes the kind as a parameter because the transfer order belongs to the GEP modality kind, the
// others to this one.
TOrdreDBReseauModal* mdOrdreTable(const TGenreTable& genre, TNetBase* base, const char* classe, std::uint8_t mode) {
  return OrdreGenreDeBase(genre, base, classe, mode);
}

}  // namespace

// constinit has the table built at compile time, so it is complete before any start-up code can
// use it. ChampLibelle points to the code and not to the label field.
constinit const TGenreTable GenreModalite{
    .Nom = "MODALITE",
    .ClasseTable = "TNetModalite",
    .Module = ModuleModalite,
    .TailleMemoire = sizeof(TMd),
    .TailleReseau = TailleReseauModalite,
    .Champs = mdChamps,
    .Index = mdIndex,
    .ParDefaut = mdParDefaut,
    .ChampLibelle = mdCode,
    .Verificateurs = mdVerificateurs,
    .Dump = mdDump,
    .Ordres = mdOrdres,
    .Fusionner = &mdFusionner,
    .GarderSurReferenceInvalide = true,
    .DefautsALaCreation = true,
    .Utilisations = mdUtilisations,
};

void InitialiserModalites() { (void)EnregistrerGenre(GenreModalite); }

// The GEP modalities brought in: the empty modality made when missing; each GEP modality, the
// window messages handled first, given to the modality of its code or to a new one, then
// processed; then the matching. The walk goes on past a refused order; the refusals are
// gathered in the answer.
TResultat* TraiterTransfertModalitesGEP(TOrdreDBReseauModal* o) {
  TNetBase* base = o->Base();
  if (TModalite::Table(base) == nullptr) return Creer<TResultatParCode>(ModuleModaliteGEP, 4, NumeroAucun);
  // Keeps the caller's current modality: the searches and orders below move the table, and the
  // guard restores it at the end.
  const TPositionGardee gardeModalites(TModalite::Table(base));
  TCumulModalites cumul{o};
  if (TModalite::NumeroDeCode(base, "") == 0) (void)cumul.Creer(0, "");
  std::vector<std::uint32_t> liste;
  for (std::uint32_t gep : mdEnOrdre(TModaliteGEP::Table(base))) {
    TraiterMessagesEnAttenteDonnees(base->Contexte());
    const std::string code = TModaliteGEP::GetCode(base, gep);
    // An existing modality has its GEP modality replaced, whatever it was before; a new one gets
    // it directly in the creation order, so no second order is needed.
    if (const std::uint32_t m = TModalite::NumeroDeCode(base, code); m != 0)
      cumul.DonnerModaliteGEP(m, gep);
    else
      (void)cumul.Creer(gep, code);
    liste.push_back(gep);
  }
  // Done before the matching, whose second walk passes over processed GEP modalities and so
  // doesn't treat these again.
  cumul.Tableau(GenreModaliteGEP, "TOrdreModifierTraiteTableauModalitesGEP", liste, 1);
  // The matching still matters after the loop: it handles modalities whose code no GEP modality
  // has, giving them "CG" or removing their link.
  if (TOrdreDBReseauModal* c = mdOrdreTable(GenreModalite, base, "TOrdreTraiterCorrespondancesModalites", o->GetMode()))
    (void)c->ExecuterEnLocalEtCumuler(cumul.Cumul, ModuleModalite, 4, NumeroAucun);
  return cumul.Cumul;
}

TNetGenre* TModalite::Table(TNetBase* base) { return TableDuGenre(base, GenreModalite.Nom); }

bool TModalite::Existe(TNetBase* base, std::uint32_t modalite) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->Existe(modalite);
}

bool TModalite::LireArticle(TNetBase* base, std::uint32_t modalite, TypeModalite& article) {
  // Reset before any test, so a failed read leaves default values and nothing of the caller's
  // earlier content; mdLire depends on it.
  article = TMd{};
  TNetGenre* t = Table(base);
  return t != nullptr && t->Existe(modalite) && TypeQo::LireArticle(t->Curseur(), modalite, &article);
}

std::uint32_t TModalite::Nombre(TNetBase* base) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->Curseur() != nullptr ? t->NombreArticles() : 0;
}

std::uint32_t TModalite::NumeroDeCode(TNetBase* base, std::string_view code) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  TMd cle;
  // Cut like the stored codes, so "ABC" finds the modality "AB". The answer is 0 when no record
  // matches.
  EcrireTexteCourt(&cle.Code, 2, platform::PremiersCaracteres(code, 2));
  return t->ChercherCle(3, &cle);
}

// The code depends on the translation in use, so it is worked out at each call and not stored.
std::string TModalite::CodeParDefaut() {
  std::string texte;
  TraduireCle(mdParDefaut[0], texte);
  return platform::PremiersCaracteres(texte, 2);
}

std::uint32_t TModalite::NumeroParDefaut(TNetBase* base) {
  const std::string code = CodeParDefaut();
  const std::uint32_t n = NumeroDeCode(base, code);
  // The key ignores case: the default one has exactly the translated code.
  const TMd m = mdLire(base, n);
  // If the translated code were "AB", a modality "ab" would be found by the key but rejected here,
  // and the answer would be 0.
  return n != 0 && LireTexteCourt(&m.Code) == code ? n : 0;
}

std::uint32_t TModalite::GetModaliteGEP(TNetBase* base, std::uint32_t modalite) {
  return mdLire(base, modalite).ModaliteGEP;
}

std::uint32_t TModalite::Utilisation(TNetBase* base, std::uint32_t modalite, std::uint32_t demandees) {
  TNetGenre* t = Table(base);
  return t != nullptr ? UtilisationsGenre(t, modalite, demandees) : 0;
}

// Follows the link to the GEP modality and reads its flag there; a modality without one, or whose
// GEP modality can't be read, answers false.
bool TModalite::CoEnsDeModalite(TNetBase* base, std::uint32_t modalite) {
  TypeModaliteGEP g;
  const std::uint32_t gep = GetModaliteGEP(base, modalite);
  return gep != 0 && TModaliteGEP::LireArticle(base, gep, g) && g.CoEns != 0;
}

std::vector<std::uint32_t> TModalite::ModalitesDeModaliteGEP(TNetBase* base, std::uint32_t modaliteGEP) {
  return ArticlesReferencant(Table(base), "NumeroModaliteGEP", modaliteGEP);
}

bool TModalite::CreerParDefaut(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterOrdreGenre(mdOrdreTable(GenreModalite, base, "TOrdreCreerModaliteParDefaut", mode), resultat);
}

bool TModalite::Creer(TNetBase* base, std::uint32_t modaliteGEP, std::string_view code, std::string_view libelle,
                      TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreModalite, base, "TOrdreCreerModalite", mode);
  // Only the filling of the arguments needs this test; a null order is still passed to
  // ExecuterCreationGenre, which gives the answer.
  if (o != nullptr) {
    o->SetCardinal(0, modaliteGEP);
    o->SetChaine(1, platform::PremiersCaracteres(code, 2));
    o->SetChaine(2, platform::PremiersCaracteres(libelle, 15));
  }
  return ExecuterCreationGenre(o, resultat);
}

bool TModalite::Supprimer(TNetBase* base, std::uint32_t modalite, bool forcerSiParDefaut, TResultatParCode** resultat,
                          std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreModalite, base, mdSuppression, modalite, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetBooleen(0, forcerSiParDefaut); });
}

bool TModalite::ModifierCode(TNetBase* base, std::uint32_t modalite, std::string_view code, TResultatParCode** resultat,
                             std::uint8_t mode) {
  // The text is sent whole; mdModifierTexte cuts it to the field's width when the order runs.
  return ExecuterSurArticleGenre(GenreModalite, base, "TOrdreModifierCodeModalite", modalite, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetChaine(0, std::string(code)); });
}

bool TModalite::ModifierLibelle(TNetBase* base, std::uint32_t modalite, std::string_view libelle,
                                TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreModalite, base, "TOrdreModifierLibelleModalite", modalite, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetChaine(0, std::string(libelle)); });
}

bool TModalite::ModifierModaliteGEP(TNetBase* base, std::uint32_t modalite, std::uint32_t modaliteGEP,
                                    TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreModalite, base, mdModifierGEP, modalite, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, modaliteGEP); });
}

bool TModalite::TransfererModalitesGEP(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  // Looked up in the GEP modality kind, as mdOrdres has no row of this name.
  return ExecuterOrdreGenre(mdOrdreTable(GenreModaliteGEP, base, "TOrdreTransfererModalitesGEPVersZoK", mode),
                            resultat);
}

bool TModalite::TraiterCorrespondances(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterOrdreGenre(mdOrdreTable(GenreModalite, base, "TOrdreTraiterCorrespondancesModalites", mode), resultat);
}

namespace {
// Gives 0 when the table has no current modality; the functions on the current record hand this
// number to their numbered counterparts.
std::uint32_t mdCourante(TNetBase* base) { return NumeroCourantGenre(GenreModalite, base); }
// Number 0 and missing modalities are refused before AllerA, so a failed search doesn't move the
// table through this function.
bool mdAller(TNetBase* base, std::uint32_t modalite) {
  TNetGenre* t = TModalite::Table(base);
  return modalite != 0 && t != nullptr && t->Existe(modalite) && t->AllerA(modalite);
}
}  // namespace

std::uint32_t TModalite::GetIdent(TNetBase* base, std::uint32_t modalite) {
  return TNetQo::IdentDeNumeroDe(Table(base), modalite);
}
std::uint32_t TModalite::NumeroDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(Table(base), ident);
}
std::string TModalite::GetCode(TNetBase* base, std::uint32_t modalite) {
  TMd m;
  return LireArticle(base, modalite, m) ? LireTexteCourt(&m.Code) : std::string();
}
std::string TModalite::GetLibelle(TNetBase* base, std::uint32_t modalite) {
  TMd m;
  return LireArticle(base, modalite, m) ? LireTexteCourt(&m.Libelle) : std::string();
}
bool TModalite::ChercherParIdent(TNetBase* base, std::uint32_t ident) {
  return ident != 0 && mdAller(base, NumeroDIdent(base, ident));
}
bool TModalite::ChercherParCode(TNetBase* base, std::string_view code) { return mdAller(base, NumeroDeCode(base, code)); }
bool TModalite::ChercherParModaliteGEP(TNetBase* base, std::uint32_t modaliteGEP) {
  const std::vector<std::uint32_t> modalites =
      ArticlesReferencantSelonIndex(Table(base), 4, "NumeroModaliteGEP", modaliteGEP);
  // Several modalities may share the GEP modality; the first one in the list is made current.
  return !modalites.empty() && mdAller(base, modalites.front());
}
bool TModalite::ChercherParDefaut(TNetBase* base) { return mdAller(base, NumeroParDefaut(base)); }
bool TModalite::EstParDefautCourante(TNetBase* base) {
  const std::uint32_t n = mdCourante(base);
  // Without the test on 0, no current modality and no default one would compare equal and answer
  // true.
  return n != 0 && n == NumeroParDefaut(base);
}
std::string TModalite::GetCodeCourante(TNetBase* base) { return GetCode(base, mdCourante(base)); }
std::string TModalite::GetLibelleCourante(TNetBase* base) { return GetLibelle(base, mdCourante(base)); }
std::uint32_t TModalite::UtilisationCourante(TNetBase* base, std::uint32_t demandees) {
  return Utilisation(base, mdCourante(base), demandees);
}
bool TModalite::ParcourirDeModaliteGEP(TNetBase* base, std::uint32_t modaliteGEP,
                                       const std::function<bool(std::uint32_t)>& visiteur) {
  // The list is complete before the first visit, so what the visitor does to the records can't
  // change which numbers were gathered.
  return ParcourirArticlesGenre(Table(base),
                                ArticlesReferencantSelonIndex(Table(base), 4, "NumeroModaliteGEP", modaliteGEP), visiteur);
}
std::string TModalite::Decrire(TNetBase* base, std::uint32_t modalite, std::uint64_t champs, std::string_view suffixe,
                               std::int32_t retrait) {
  return DecrireArticle(Table(base), modalite, champs, suffixe, retrait);
}
std::string TModalite::DecrireCourante(TNetBase* base, std::uint64_t champs, std::string_view suffixe,
                                       std::int32_t retrait) {
  return Decrire(base, mdCourante(base), champs, suffixe, retrait);
}
bool TModalite::SupprimerCourante(TNetBase* base, bool forcerSiParDefaut, TResultatParCode** resultat,
                                  std::uint8_t mode) {
  return Supprimer(base, mdCourante(base), forcerSiParDefaut, resultat, mode);
}
bool TModalite::ModifierCodeCourante(TNetBase* base, std::string_view code, TResultatParCode** resultat,
                                     std::uint8_t mode) {
  return ModifierCode(base, mdCourante(base), code, resultat, mode);
}
bool TModalite::ModifierLibelleCourante(TNetBase* base, std::string_view libelle, TResultatParCode** resultat,
                                        std::uint8_t mode) {
  return ModifierLibelle(base, mdCourante(base), libelle, resultat, mode);
}
bool TModalite::ModifierModaliteGEPCourante(TNetBase* base, std::uint32_t modaliteGEP, TResultatParCode** resultat,
                                            std::uint8_t mode) {
  return ModifierModaliteGEP(base, mdCourante(base), modaliteGEP, resultat, mode);
}

bool TModalite::CreerSurModele(TNetBase* base, const TypeModalite& modele, TResultatParCode** resultat, std::uint8_t mode) {
  // The texts need no cutting here, since the model's own fields already limit their width.
  return CreerSurModeleGenre(GenreModalite, base, "TOrdreCreerModaliteSurModele", &modele, resultat, mode);
}

}  // namespace brevanor
