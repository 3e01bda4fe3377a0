// The forecast course kind: its record (the line tables stored as they are), indexes,
// checks, dump and the orders on the whole record or its level.
#include "model/forecast/CoursPrevisionnels.h"

#include <cstddef>

#include "core/services/Qo.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

namespace {

using TCp = TypeCoursPrevisionnel;
using F = FormeOrdre;

enum : std::uint8_t { cpIdent, cpNiveau, cpService, cpAlignement, cpDurees, cpNombres, cpPeriodes, cpGenres };

constexpr std::array cpChamps{
    ChampEntier("Ident", offsetof(TCp, Ident), 0),
    ChampReferenceSiTable("Niveau", offsetof(TCp, Niveau), 4, "NIVEAU", "Niveau inexistant", 35),
    ChampReference("ServicePrevisionnel", offsetof(TCp, ServicePrevisionnel), 8, "SERVICEPREVISIONNEL",
                   "Service prévisionnel inexistant", 22),
    ChampReferenceSiTable("AlignementPrevisionnel", offsetof(TCp, AlignementPrevisionnel), 12,
                          "ALIGNEMENTPREVISIONNEL", "Alignement prévisionnel inexistant", 23),
    ChampOctets("TableDureeCours", offsetof(TCp, Lignes.Duree), 16, 96),
    ChampOctets("TableNombreCours", offsetof(TCp, Lignes.Nombre), 112, 48),
    ChampOctets("TablePeriodeCours", offsetof(TCp, Lignes.Periode), 160, 48),
    ChampOctets("TableGenreDureeCours", offsetof(TCp, Lignes.Genre), 208, 48),
};

constexpr std::array<std::uint8_t, 2> cpCle3{cpService, cpAlignement};
constexpr std::array<std::uint8_t, 2> cpCle4{cpAlignement, cpService};
constexpr std::array<std::uint8_t, 1> cpCle5{cpNiveau};
constexpr std::array cpIndex{TIndexGenre{3, cpCle3, true}, TIndexGenre{4, cpCle4}, TIndexGenre{5, cpCle5}};

constexpr std::array cpDump{
    TElementDump{"Niveau = %d;", cpNiveau},
    TElementDump{"ServicePrevisionnel = %d;", cpService},
    TElementDump{"AlignementPrevisionnel = %d;", cpAlignement},
};

constexpr const char* cpSupprimer = "TOrdreSupprimerCoursPrevisionnel";

constexpr std::array cpVerificateurs{
    TVerificateurGenre{.Champ = cpService, .ClasseSuppression = cpSupprimer},
    TVerificateurGenre{.Champ = cpNiveau, .ClasseCorrection = "TOrdreModifierNiveauCoursPrevisionnel"},
};

// A course belongs to exactly one of a service and an alignment (5, element none).
std::uint32_t cpControle(TOrdreDBReseauModal*, TNetGenre*, const void* article, std::uint32_t& element) {
  const auto* c = static_cast<const TCp*>(article);
  element = NumeroAucun;
  return (c->ServicePrevisionnel != 0) == (c->AlignementPrevisionnel != 0) ? 5 : 0;
}

TResultat* cpParDefaut(TOrdreDBReseauModal*) { return nullptr; }

constexpr std::span<const TChampGenre> cpC{cpChamps};
constinit const TClasseOrdreGenre cpOrdres[] = {
    {"TOrdreCreerCoursPrevisionnelsParDefaut", &GenreCoursPrevisionnel, cpC, F::ParDefaut, -1, nullptr, nullptr, {},
     &cpParDefaut},
    {"TOrdreCreerCoursPrevisionnelSurModele", &GenreCoursPrevisionnel, cpC, F::CreerSurModele},
    {cpSupprimer, &GenreCoursPrevisionnel, cpC, F::Supprimer},
    {"TOrdreSupprimerTableauDeCoursPrevisionnels", &GenreCoursPrevisionnel, cpC, F::SupprimerTableau, -1, nullptr,
     cpSupprimer},
    {"TOrdreModifierNiveauCoursPrevisionnel", &GenreCoursPrevisionnel, cpC, F::ModifierChamp, cpNiveau,
     "NumeroNiveau"},
    {"TOrdreModifierNiveauTableauCoursPrevisionnels", &GenreCoursPrevisionnel, cpC, F::ModifierChampTableau, cpNiveau,
     "NumeroNiveau", "TOrdreModifierNiveauCoursPrevisionnel"},
};

}  // namespace

constinit const TGenreTable GenreCoursPrevisionnel{
    .Nom = "COURSPREVISIONNEL",
    .ClasseTable = "TNetCoursPrevisionnel",
    .Module = ModuleCoursPrevisionnel,
    .TailleMemoire = sizeof(TCp),
    .TailleReseau = 256,
    .Champs = cpChamps,
    .Index = cpIndex,
    .Verificateurs = cpVerificateurs,
    .Dump = cpDump,
    .Ordres = cpOrdres,
    .Controle = &cpControle,
};

void InitialiserCoursPrevisionnels() { (void)EnregistrerGenre(GenreCoursPrevisionnel); }

TNetGenre* TableCoursPrevisionnels(TNetBase* base) {
  TNetGenre* t = base != nullptr ? TableDuGenre(base, GenreCoursPrevisionnel) : nullptr;
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

std::uint32_t ChercherCoursPrevisionnel(TNetBase* base, std::uint32_t service, std::uint32_t alignement) {
  TNetGenre* t = TableCoursPrevisionnels(base);
  if (t == nullptr) return 0;
  TCp cle;
  cle.ServicePrevisionnel = service;
  cle.AlignementPrevisionnel = alignement;
  return t->ChercherCle(3, &cle);
}

bool LireCoursPrevisionnel(TNetBase* base, std::uint32_t cours, TCp& article) {
  TNetGenre* t = TableCoursPrevisionnels(base);
  return t != nullptr && cours != 0 && TypeQo::LireArticle(t->Curseur(), cours, &article);
}

}  // namespace brevanor
