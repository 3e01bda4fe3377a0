// The forecast service kind: its record, stored form, indexes, default record, checks, dump
// and the orders that change one field.
#include "model/forecast/ServicesPrevisionnels.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "core/services/Qo.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Ponderations.h"

namespace brevanor {

namespace {

using TSp = TypeServicePrevisionnel;
using F = FormeOrdre;

enum : std::uint8_t {
  spIdent, spEstPere, spDesactive, spNombreDeFils, spAlignement, spProfesseur, spNumeroServicePere,
  spNombreDeGroupes, spDiscipline, spClasse, spMatiere, spModalite, spEffectif, spDureeClasse,
  spDureeDedoublee, spDureeReduite, spPonderation, spModaliteDElection
};

constexpr std::array spChamps{
    ChampEntier("Ident", offsetof(TSp, Ident), 0),
    ChampBooleen("EstPere", offsetof(TSp, EstPere), 4),
    ChampBooleen("Desactive", offsetof(TSp, Desactive), 5),
    ChampEntier("NombreDeFils", offsetof(TSp, NombreDeFils), 8),
    ChampReferenceSiTable("AlignementMatierePrevisionnel", offsetof(TSp, AlignementMatierePrevisionnel), 12,
                          "ALIGNEMENTMATIEREPREVISIONNEL", "AlignementMatiere référencé inexistant", 32),
    ChampReference("Professeur", offsetof(TSp, Professeur), 16, "PROFESSEUR", "Professeur référencé inexistant", 12),
    ChampReference("NumeroServicePere", offsetof(TSp, NumeroServicePere), 40, "SERVICEPREVISIONNEL",
                   "Service prévisionnel inexistant", 22),
    ChampEntier("NombreDeGroupes", offsetof(TSp, NombreDeGroupes), 20),
    ChampReference("Discipline", offsetof(TSp, Discipline), 24, "DISCIPLINE", "Discipline inexistante", 33),
    ChampReference("Classe", offsetof(TSp, Classe), 28, "CLASSE", "Classe référencée inexistante", 13, true),
    ChampReference("Matiere", offsetof(TSp, Matiere), 32, "MATIERE", "Matière inexistante", 27, true),
    ChampReference("Modalite", offsetof(TSp, Modalite), 36, "MODALITE", "Modalité de cours inexistante", 36),
    ChampEntier("Effectif", offsetof(TSp, Effectif), 44),
    ChampDureeStockee("DureeClasse", offsetof(TSp, DureeClasse), 48),
    ChampDureeStockee("DureeDedoublee", offsetof(TSp, DureeDedoublee), 56),
    ChampDureeStockee("DureeReduite", offsetof(TSp, DureeReduite), 64),
    ChampReference("Ponderation", offsetof(TSp, Ponderation), 72, "PONDERATION", "Pondération inexistante", 34),
    ChampEntierSigne("ModaliteDElection", offsetof(TSp, ModaliteDElection), 76, 1),
};
static_assert(sizeof(TSp) >= 80 - 8);

constexpr std::array<std::uint8_t, 4> spCle3{spEstPere, spClasse, spMatiere, spModaliteDElection};
constexpr std::array<std::uint8_t, 3> spCle4{spDiscipline, spClasse, spDureeClasse};
constexpr std::array<std::uint8_t, 2> spCle5{spClasse, spMatiere};
constexpr std::array<std::uint8_t, 3> spCle6{spDiscipline, spClasse, spMatiere};
constexpr std::array<std::uint8_t, 3> spCle7{spMatiere, spClasse, spDesactive};
constexpr std::array<std::uint8_t, 1> spCle8{spAlignement};
constexpr std::array spIndex{TIndexGenre{3, spCle3}, TIndexGenre{4, spCle4}, TIndexGenre{5, spCle5},
                             TIndexGenre{6, spCle6}, TIndexGenre{7, spCle7}, TIndexGenre{8, spCle8}};

std::string spTexteModalite(std::uint32_t v) { return TexteModaliteDElection(v); }

constexpr std::array spDump{
    TElementDump{"EstPere = %s;", spEstPere, &MotBooleenDump},
    TElementDump{"Desactive = %s;", spDesactive, &MotBooleenDump},
    TElementDump{"NombreDeFils = %d;", spNombreDeFils},
    TElementDump{"AlignementMatierePrevisionnel = %d;", spAlignement},
    TElementDump{"Professeur = %d;", spProfesseur},
    TElementDump{"ServicePere = %d;", spNumeroServicePere, nullptr, {}, nullptr, nullptr, nullptr, 1},
    TElementDump{"NombreDeGroupes = %d;", spNombreDeGroupes},
    TElementDump{"Discipline = %d;", spDiscipline},
    TElementDump{"Classe = %d;", spClasse},
    TElementDump{"Matiere = %d;", spMatiere},
    TElementDump{"Modalite = %d;", spModalite},
    TElementDump{"Effectif = %d;", spEffectif},
    TElementDump{"DureeClasse = %s;", spDureeClasse},
    TElementDump{"DureeDedoublee = %s;", spDureeDedoublee},
    TElementDump{"DureeReduite = %s;", spDureeReduite},
    TElementDump{"Ponderation = %d;", spPonderation},
    TElementDump{"ModaliteDElection = '%s';", spModaliteDElection, &spTexteModalite},
};

constexpr const char* spSupprimer = "TOrdreSupprimerServicePrevisionnel";

// Each reference checked; a record whose class or subject is gone goes with its cascade.
constexpr std::array spVerificateurs{
    TVerificateurGenre{.Champ = spClasse, .ClasseSuppression = spSupprimer},
    TVerificateurGenre{.Champ = spMatiere, .ClasseSuppression = spSupprimer},
    TVerificateurGenre{.Champ = spProfesseur, .ClasseCorrection = "TOrdreModifierProfesseurServicePrevisionnel"},
    TVerificateurGenre{.Champ = spDiscipline, .ClasseCorrection = "TOrdreModifierDisciplineServicePrevisionnel"},
    TVerificateurGenre{.Champ = spModalite, .ClasseCorrection = "TOrdreModifierModaliteServicePrevisionnel"},
    TVerificateurGenre{.Champ = spAlignement,
                       .ClasseCorrection = "TOrdreModifierAlignementMatierePrevisionnelServicePrevisionnel"},
};

void spInitialiserModele(TOrdreDBReseauModal* o, void* modele) {
  ArticleParDefautServicePrevisionnel(o->Base(), *static_cast<TSp*>(modele));
}

// Read from the base file, a service whose root did not convert (itself, or a parent read
// later) is kept: the root becomes the service itself, and the parent-child relations,
// read after the services, give each sub-service its parent again.
bool spReferenceAdmise(std::size_t champ, const void*) { return champ == spNumeroServicePere; }
TResultat* spApresLecture(TNetGenre* table, std::uint32_t numero) {
  auto* s = reinterpret_cast<TSp*>(table->Article());
  if (s == nullptr || TypeQo::ArticleCourant(table->Curseur()) != numero || s->NumeroServicePere != 0) return nullptr;
  s->NumeroServicePere = numero;
  (void)TypeQo::EcrireCourant(table->Curseur());
  return nullptr;
}

TResultat* spParDefaut(TOrdreDBReseauModal*) { return nullptr; }
TResultat* spModifierReference(TOrdreDBReseauModal* o) {
  return ModifierReferenceGenre(o, ModuleServicePrevisionnel, spChamps);
}

// The parent mark: a root that is not 0 must exist (22), the request's references (11), the
// target (3); values already in place write nothing, others are written unless checking only.
TResultat* spModifierPere(TOrdreDBReseauModal* o) {
  auto* u = static_cast<TOrdreDBReseauUnitaire*>(o);
  const std::uint32_t n = u->GetNumeroCible();
  const bool estPere = o->GetBooleen(0);
  const std::uint32_t pere = o->GetCardinal(1);
  return o->TraiterForme(ModuleServicePrevisionnel, 4, n, [&] {
    if (pere != 0 && !ExisteDansGenre(o->Base(), GenreServicePrevisionnel.Nom, pere)) LeverErreurParCode(22, pere);
    o->ControlerConversion();
    o->AllerAExistant(n);
    auto* s = reinterpret_cast<TSp*>(o->Tampon());
    if ((s->EstPere != 0) == estPere && s->NumeroServicePere == pere) return;
    if (!o->AvecEcriture()) return;
    s->EstPere = estPere ? 1 : 0;
    s->NumeroServicePere = pere;
    o->EcrireModification(n);
  });
}
constexpr TProprieteDeclaree spProprietesPere[] = {{"EstPere", "BOOLEAN", tkEnumeration, nullptr, true, -1},
                                                    {"NumeroServicePere", "CARDINAL", tkInteger, nullptr, true, -1}};
constexpr const char* spGenresPere[] = {nullptr, "SERVICEPREVISIONNEL"};

constexpr std::span<const TChampGenre> spC{spChamps};
#define BV_SP_REFERENCE(NOM, CHAMP, PARAMETRE)                                                               \
  {"TOrdreModifier" NOM "ServicePrevisionnel", &GenreServicePrevisionnel, spC, F::ModifierChamp, CHAMP,     \
   PARAMETRE, nullptr, {}, &spModifierReference},                                                          \
  {                                                                                                         \
    "TOrdreModifier" NOM "TableauServicesPrevisionnels", &GenreServicePrevisionnel, spC,                    \
        F::ModifierChampTableau, CHAMP, PARAMETRE, "TOrdreModifier" NOM "ServicePrevisionnel"               \
  }
constinit const TClasseOrdreGenre spOrdres[] = {
    {"TOrdreCreerServicesPrevisionnelsParDefaut", &GenreServicePrevisionnel, spC, F::ParDefaut, -1, nullptr, nullptr,
     {}, &spParDefaut},
    {"TOrdreCreerServicePrevisionnelSurModele", &GenreServicePrevisionnel, spC, F::CreerSurModele},
    {spSupprimer, &GenreServicePrevisionnel, spC, F::Supprimer},
    {"TOrdreSupprimerTableauDeServicesPrevisionnels", &GenreServicePrevisionnel, spC, F::SupprimerTableau, -1,
     nullptr, spSupprimer},
    BV_SP_REFERENCE("AlignementMatierePrevisionnel", spAlignement, "NumeroAlignementMatiere"),
    BV_SP_REFERENCE("Professeur", spProfesseur, "NumeroProfesseur"),
    BV_SP_REFERENCE("Discipline", spDiscipline, "NumeroDiscipline"),
    BV_SP_REFERENCE("Modalite", spModalite, "NumeroModalite"),
    BV_SP_REFERENCE("Ponderation", spPonderation, "NumeroPonderation"),
    {"TOrdreModifierModaliteDElectionServicePrevisionnel", &GenreServicePrevisionnel, spC, F::ModifierChamp,
     spModaliteDElection, "_ModaliteDElection"},
    {"TOrdreModifierPereServicePrevisionnel", &GenreServicePrevisionnel, spC, F::Unitaire, -1, nullptr, nullptr, {},
     &spModifierPere, spProprietesPere, spGenresPere},
    {"TOrdreModifierNombreDeFilsServicePrevisionnel", &GenreServicePrevisionnel, spC, F::ModifierChamp,
     spNombreDeFils, "NombreDeFils"},
};
#undef BV_SP_REFERENCE

}  // namespace

constinit const TGenreTable GenreServicePrevisionnel{
    .Nom = "SERVICEPREVISIONNEL",
    .ClasseTable = "TNetServicePrevisionnel",
    .Module = ModuleServicePrevisionnel,
    .TailleMemoire = sizeof(TSp),
    .TailleReseau = 80,
    .Champs = spChamps,
    .Index = spIndex,
    .Verificateurs = spVerificateurs,
    .Dump = spDump,
    .Ordres = spOrdres,
    .InitialiserModele = &spInitialiserModele,
    .ApresLecture = &spApresLecture,
    .GarderSurReferenceInvalide = true,
    .ReferenceInvalideAdmise = &spReferenceAdmise,
};

void InitialiserServicesPrevisionnels() { (void)EnregistrerGenre(GenreServicePrevisionnel); }

TNetGenre* TableServicesPrevisionnels(TNetBase* base) {
  TNetGenre* t = base != nullptr ? TableDuGenre(base, GenreServicePrevisionnel) : nullptr;
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

void ArticleParDefautServicePrevisionnel(TNetBase* base, TSp& article) {
  article = TSp{};
  article.EstPere = 1;
  article.ModaliteDElection = 0;
  article.Ponderation = base != nullptr ? TPonderation::NumeroNeutre(base) : 0;
}

bool LireServicePrevisionnel(TNetBase* base, std::uint32_t service, TSp& article) {
  TNetGenre* t = TableServicesPrevisionnels(base);
  return t != nullptr && service != 0 && TypeQo::LireArticle(t->Curseur(), service, &article);
}

double DureeTotaleService(const TSp& s) { return s.DureeClasse + s.DureeDedoublee + s.DureeReduite; }

std::string TexteModaliteDElection(std::uint32_t modalite) {
  static constexpr std::array<const char*, 6> textes{"SansModalite", "Sans",    "Obligatoire",
                                                     "Facultative",  "Normale", "Extra"};
  return modalite < textes.size() ? textes[modalite] : "?";
}

}  // namespace brevanor
