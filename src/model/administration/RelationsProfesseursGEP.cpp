// The teacher/GEP-teacher link kind: its declaration (checks that delete, the uniqueness check
// of a GEP teacher, dump, order rows), the merge of a GEP teacher's link only when it has none,
// the accessors and the procedures.
#include "model/administration/RelationsProfesseursGEP.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "core/services/Qo.h"
#include "model/administration/ProfesseursGEP.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Etablissements.h"
#include "netbase/Fusion.h"
#include "netbase/NetBase.h"
#include "platform/Collation.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

using TRpp = TypeRelationProfesseurProfesseurGEP;
using F = FormeOrdre;

// Each value is the rank of a field in rppChamps. The index keys, the dump, the checks and the
// creation parameters all refer to fields by these ranks, so a field added or moved in one list
// must be added or moved at the same place in the other.
enum : std::uint8_t { rppIdent, rppProfesseur, rppProfesseurGEP, rppIndividu };

// These two names are shared by the order table, the checks and the cascade from the teacher,
// which find an order by its text. Keeping them as constants stops the spellings from drifting
// apart.
constexpr const char* rppSuppression = "TOrdreSupprimerRelationProfesseurProfesseurGEP";
constexpr const char* rppSuppressionTableau = "TOrdreSupprimerTableauDeRelationsProfesseurProfesseurGEP";

// The teacher and the GEP teacher are required (41, 82); deleting a teacher deletes its links.
constexpr std::array rppChamps{
    ChampEntier("Ident", offsetof(TRpp, Ident), 0),
    EnCascade(ChampReferenceObligatoire("NumeroProfesseur", offsetof(TRpp, Professeur), 4, "PROFESSEUR",
                                        "Professeur référencé inexistant", 41),
              rppSuppressionTableau),
    ChampReferenceObligatoire("NumeroProfesseurGEP", offsetof(TRpp, ProfesseurGEP), 8, "PROFESSEURGEP",
                              "Professeur GEP Inexistant", 82),
    ChampTexte("IndividuGEP", offsetof(TRpp, NumeroIndividuGEP), 12, 10),
};
// Index 3 has the GEP teacher as its whole key, so a search on it needs no teacher. Index 4 starts
// with the teacher and then the GEP teacher: the links of one teacher follow each other there, and
// an exact pair can be looked up.
constexpr std::array<std::uint8_t, 1> rppCle3{rppProfesseurGEP};
constexpr std::array<std::uint8_t, 2> rppCle4{rppProfesseur, rppProfesseurGEP};
constexpr std::array rppIndex{TIndexGenre{3, rppCle3, false}, TIndexGenre{4, rppCle4, true}};

constexpr std::array rppDump{
    TElementDump{.Format = "Professeur = %d;", .Champ = rppProfesseur, .ChampsImbriques = 0},
    TElementDump{.Format = "ProfesseurGEP = %d;", .Champ = rppProfesseurGEP, .ChampsImbriques = 0},
    TElementDump{"NumeroIndividuGEP = %s;", rppIndividu},
};

// Copies the whole table into memory in the order of the given index, each link with its article
// number. Callers filter the copy themselves, so every call costs a full read, but deleting links
// while going through the result does not disturb the loop. Positions run from 1 to the article
// count inclusive; a position that gives no article, or an article that cannot be read, is left
// out. The result is empty without a table or cursor.
std::vector<std::pair<std::uint32_t, TRpp>> rppLiens(TNetGenre* t, std::int32_t index) {
  std::vector<std::pair<std::uint32_t, TRpp>> liens;
  if (t == nullptr || t->Curseur() == nullptr) return liens;
  for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p) {
    const std::uint32_t n = TypeQo::ArticleALaPosition(t->Curseur(), p, index);
    TRpp l;
    if (n != 0 && TypeQo::LireArticle(t->Curseur(), n, &l)) liens.emplace_back(n, l);
  }
  return liens;
}

// A GEP teacher has one link only.
bool rppUnique(TNetGenre* table, const void* a) {
  // A link already in the table counts itself here, hence the limit of 2: one link found is the
  // normal state, two mean that the GEP teacher is shared.
  return TRelationProfesseurProfesseurGEP::RelationsDeProfesseurGEP(table->GetBase(),
                                                                    static_cast<const TRpp*>(a)->ProfesseurGEP)
             .size() < 2;
}
// The links of that GEP teacher whose number no longer matches it go.
void rppGarderConcordants(TNetGenre* table, std::uint32_t numero) {
  TNetBase* base = table->GetBase();
  TRpp lien;
  // A link that can no longer be read ends the correction with nothing deleted.
  if (!TypeQo::LireArticle(table->Curseur(), numero, &lien)) return;
  // The reference is the number the GEP teacher holds now, not the copy kept in the link. With
  // "A12" on the GEP teacher and links carrying "A12" and "B03", the second is the one that goes.
  // The link under check is compared like the others and may itself be deleted.
  const std::string individu = TProfesseurGEP::GetNumeroIndividu(base, lien.ProfesseurGEP);
  std::vector<std::uint32_t> discordants;
  // Without an existing GEP teacher there is no number to compare with, so its links are not
  // judged here. The numbers are gathered first and deleted afterwards by a single order.
  for (const auto& [n, l] : rppLiens(table, 3))
    if (l.ProfesseurGEP == lien.ProfesseurGEP && TProfesseurGEP::Existe(base, l.ProfesseurGEP) &&
        platform::ComparerTexteLocale(LireTexteCourt(&l.NumeroIndividuGEP), individu) != 0)
      discordants.push_back(n);
  // The result of the deletion is not looked at, but it belongs to this function and has to be
  // released. It is still null when there was nothing to delete.
  TResultatParCode* r = nullptr;
  if (!discordants.empty()) (void)TRelationProfesseurProfesseurGEP::SupprimerTableau(base, discordants, &r);
  Liberer(r);
}

// The two reference checks name the single deletion order as their correction. The uniqueness
// check goes through a function instead, because it has to choose which of several links to
// remove.
constexpr std::array rppVerificateurs{
    TVerificateurGenre{rppProfesseur, "NumeroProfesseur", rppSuppression, true},
    TVerificateurGenre{rppProfesseurGEP, "NumeroProfesseurGEP", rppSuppression, true},
    TVerificateurGenre{
        .Champ = rppProfesseurGEP,
        .Correct = &rppUnique,
        .Entete = "NumeroProfesseurGEP référencé plusieurs fois pour la relationProfesseurProfesseurGEP ",
        .Corriger = &rppGarderConcordants},
};

// The order for default records exists for this kind but creates nothing: a link makes sense only
// between two given records.
TResultat* rppParDefaut(TOrdreDBReseauModal*) { return nullptr; }

// One source link: its teacher translated (none: left out); its GEP teacher translated and
// without any link here, the pair found again or created; the correspondence recorded.
TResultat* rppFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  TNetBase* base = table->GetBase();
  if (base == nullptr || table->Curseur() == nullptr) return nullptr;
  TRpp l;
  // The current record's image lies at the start of source, so it is copied as plain bytes. This
  // requires TypeRelationProfesseurProfesseurGEP to stay trivially copyable: no std::string or
  // other owning member.
  std::memcpy(&l, source, sizeof l);
  const std::uint32_t numeroSource = TypeQo::ArticleCourant(source);
  // Position and number belong to the source base and mean nothing in this one.
  l.Position = 0;
  l.Ident = 0;
  // The translation replaces the source number in l by the number used here: a source link (12,
  // 5), with teacher 12 known here as 40 and GEP teacher 5 as 9, becomes (40, 9). Both must
  // succeed before anything is created.
  if (!TraduireReferenceFusion(parametres, "PROFESSEUR", l.Professeur)) return nullptr;
  if (!TraduireReferenceFusion(parametres, "PROFESSEURGEP", l.ProfesseurGEP)) return nullptr;
  // This test has to follow the translation, since it searches this base by its own number. A link
  // already present wins, whatever its teacher, and the source link gets no correspondence.
  if (!TRelationProfesseurProfesseurGEP::RelationsDeProfesseurGEP(base, l.ProfesseurGEP).empty()) return nullptr;
  // Creation moves the table's current record. The guard keeps the earlier position until the
  // function returns, so the new link's number must be read before then.
  const TPositionGardee garde(table);
  TResultatParCode* r = nullptr;
  std::uint32_t cible = 0;
  if (CreerSurModeleGenre(GenreRelationProfesseurProfesseurGEP, base,
                          "TOrdreCreerRelationProfesseurProfesseurGEPSurModele", &l, &r, 0))
    cible = TypeQo::ArticleCourant(table->Curseur());
  Liberer(r);
  // A failed creation leaves cible at 0 and no correspondence is noted, so nothing can later be
  // translated to a link that does not exist.
  if (cible != 0 && parametres->TableSource != nullptr)
    parametres->Correspondances.NoterCorrespondanceFusion(parametres->TableSource, numeroSource, cible);
  return nullptr;
}

constexpr std::span<const TChampGenre> rppC{rppChamps};
// The order of these fields fixes the parameter ranks of the creation order: 0 teacher, 1 GEP
// teacher, 2 individual number. Creer fills the parameters by the same ranks, so both must change
// together.
constexpr std::array<std::uint8_t, 3> rppCreation{rppProfesseur, rppProfesseurGEP, rppIndividu};
// The deletion of a list also names the single deletion order, which handles one link.
constinit const TClasseOrdreGenre rppOrdres[] = {
    {"TOrdreCreerRelationsProfesseurProfesseurGEPParDefaut",
     &GenreRelationProfesseurProfesseurGEP,
     rppC,
     F::ParDefaut,
     -1,
     nullptr,
     nullptr,
     {},
     &rppParDefaut},
    {"TOrdreCreerRelationProfesseurProfesseurGEPSurModele", &GenreRelationProfesseurProfesseurGEP, rppC,
     F::CreerSurModele},
    {"TOrdreCreerRelationProfesseurProfesseurGEP", &GenreRelationProfesseurProfesseurGEP, rppC, F::Creer, -1, nullptr,
     nullptr, rppCreation},
    {rppSuppression, &GenreRelationProfesseurProfesseurGEP, rppC, F::Supprimer},
    {rppSuppressionTableau, &GenreRelationProfesseurProfesseurGEP, rppC, F::SupprimerTableau, -1, nullptr,
     rppSuppression},
};

}  // namespace

// Ties together the tables above. The memory size follows the structure by itself, but the network
// size is a separate constant: a new field also needs its row in rppChamps, its rank in the enum
// and a matching network size. Being constinit, the declaration is ready before any dynamic
// initialisation runs.
constinit const TGenreTable GenreRelationProfesseurProfesseurGEP{
    .Nom = "RELATIONPROFESSEURPROFESSEURGEP",
    .ClasseTable = "TNetRelationProfesseurProfesseurGEP",
    .Module = ModuleRelationProfesseurProfesseurGEP,
    .TailleMemoire = sizeof(TRpp),
    .TailleReseau = TailleReseauRelationProfesseurProfesseurGEP,
    .Champs = rppChamps,
    .Index = rppIndex,
    .Verificateurs = rppVerificateurs,
    .Dump = rppDump,
    .Ordres = rppOrdres,
    .Fusionner = &rppFusionner,
    .GarderSurReferenceInvalide = true,
};

void InitialiserRelationsProfesseursGEP() { (void)EnregistrerGenre(GenreRelationProfesseurProfesseurGEP); }

TNetGenre* TRelationProfesseurProfesseurGEP::Table(TNetBase* base) {
  return TableDuGenre(base, GenreRelationProfesseurProfesseurGEP.Nom);
}

// Goes through the teacher's links in index 4 order and returns the first GEP teacher that exists
// and is of the establishment. Existence is tested before the establishment is asked for. If
// teacher 8 is linked to GEP teachers 3 (establishment 1) and 6 (establishment 2), asking for
// establishment 2 passes over 3 and returns 6; asking for establishment 5 returns 0.
std::uint32_t TRelationProfesseurProfesseurGEP::ProfesseurGEPDeProfesseur(TNetBase* base, std::uint32_t professeur,
                                                                          std::uint32_t etablissement) {
  for (const auto& [n, l] : rppLiens(Table(base), 4))
    if (l.Professeur == professeur && TProfesseurGEP::Existe(base, l.ProfesseurGEP) &&
        TProfesseurGEP::GetEtablissement(base, l.ProfesseurGEP) == etablissement)
      return l.ProfesseurGEP;
  return 0;
}

// The first link found is enough, since a GEP teacher is meant to have one. The teacher's number
// is returned as stored, without checking that the teacher exists; 0 means no link.
std::uint32_t TRelationProfesseurProfesseurGEP::ProfesseurDeProfesseurGEP(TNetBase* base, std::uint32_t professeurGEP) {
  for (const auto& [n, l] : rppLiens(Table(base), 3))
    if (l.ProfesseurGEP == professeurGEP) return l.Professeur;
  return 0;
}

bool TRelationProfesseurProfesseurGEP::IndividuGEPLieAUnAutreProfesseur(TNetBase* base, std::string_view individu,
                                                                        std::uint32_t etablissement,
                                                                        std::uint32_t professeur) {
  const bool plusieurs = TEtablissement::PlusieursEtablissements(base);
  for (const auto& [n, l] : rppLiens(Table(base), 2)) {
    if (platform::ComparerTexteLocale(LireTexteCourt(&l.NumeroIndividuGEP), individu) != 0) continue;
    // With a single establishment the first link carrying the number gives the answer, and the
    // etablissement argument plays no part.
    if (!plusieurs) return l.Professeur != professeur;
    // A link whose GEP teacher is gone has no known establishment and counts for whichever one is
    // asked. Otherwise only the same establishment counts: if "A12" is linked to teacher 4 in
    // establishment 1, asking for teacher 9 gives true in establishment 1 and false in
    // establishment 2, and asking for teacher 4 gives false in both.
    const bool compte = !TProfesseurGEP::Existe(base, l.ProfesseurGEP) ||
                        TProfesseurGEP::GetEtablissement(base, l.ProfesseurGEP) == etablissement;
    if (compte && l.Professeur != professeur) return true;
  }
  return false;
}

std::vector<std::uint32_t> TRelationProfesseurProfesseurGEP::RelationsDeProfesseurGEP(TNetBase* base,
                                                                                      std::uint32_t professeurGEP) {
  // The field is found by its name, which must stay identical to the one declared in rppChamps.
  return ArticlesReferencant(Table(base), "NumeroProfesseurGEP", professeurGEP);
}

std::uint32_t TRelationProfesseurProfesseurGEP::Nombre(TNetBase* base) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->Curseur() != nullptr ? t->NombreArticles() : 0;
}

bool TRelationProfesseurProfesseurGEP::Creer(TNetBase* base, std::uint32_t professeur, std::uint32_t professeurGEP,
                                             std::string_view individu, TResultatParCode** resultat,
                                             std::uint8_t mode) {
  TOrdreDBReseauModal* o =
      OrdreGenreDeBase(GenreRelationProfesseurProfesseurGEP, base, "TOrdreCreerRelationProfesseurProfesseurGEP", mode);
  // A missing order is not handled here: the null pointer goes on to ExecuterCreationGenre, which
  // also fills the caller's result.
  if (o != nullptr) {
    o->SetCardinal(0, professeur);
    o->SetCardinal(1, professeurGEP);
    // The number is cut to 10 characters, the length declared for the field: a number of 12
    // characters loses its last two.
    o->SetChaine(2, platform::PremiersCaracteres(individu, 10));
  }
  return ExecuterCreationGenre(o, resultat);
}

bool TRelationProfesseurProfesseurGEP::SupprimerTableau(TNetBase* base, const std::vector<std::uint32_t>& relations,
                                                        TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreRelationProfesseurProfesseurGEP, base, rppSuppressionTableau, relations, resultat,
                                 mode);
}

std::uint32_t TRelationProfesseurProfesseurGEP::ProfesseurGEPDuProfesseurCourant(TNetBase* base,
                                                                                 std::uint32_t etablissement) {
  return ProfesseurGEPDeProfesseur(base, NumeroCourantTable(TableDuGenre(base, "PROFESSEUR")), etablissement);
}

bool TRelationProfesseurProfesseurGEP::ChercherDeProfesseurGEP(TNetBase* base, std::uint32_t professeurGEP) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  // Index 3 compares the GEP teacher alone, so the other fields of the key record keep their
  // defaults.
  TRpp cle;
  cle.ProfesseurGEP = professeurGEP;
  const std::uint32_t n = t->ChercherCle(3, &cle);
  // Success changes the table's current link, on which the methods about the current link then
  // work. When nothing is found, no move is attempted.
  return n != 0 && t->AllerA(n);
}

bool TRelationProfesseurProfesseurGEP::Chercher(TNetBase* base, std::uint32_t professeur, std::uint32_t professeurGEP) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  TRpp cle;
  // Both fields are needed, as the key of index 4 is the pair.
  cle.Professeur = professeur;
  cle.ProfesseurGEP = professeurGEP;
  const std::uint32_t n = t->ChercherCle(4, &cle);
  return n != 0 && t->AllerA(n);
}

bool TRelationProfesseurProfesseurGEP::ChercherDeProfesseurDansEtablissement(TNetBase* base, std::uint32_t professeur,
                                                                             std::uint32_t etablissement) {
  // The establishment is not stored in the link, so the GEP teacher is found first and the pair is
  // then looked up to make its link current.
  const std::uint32_t professeurGEP = ProfesseurGEPDeProfesseur(base, professeur, etablissement);
  return professeurGEP != 0 && Chercher(base, professeur, professeurGEP);
}

std::vector<std::uint32_t> TRelationProfesseurProfesseurGEP::RelationsDeProfesseur(TNetBase* base,
                                                                                   std::uint32_t professeur) {
  return ArticlesReferencant(Table(base), "NumeroProfesseur", professeur);
}

std::uint32_t TRelationProfesseurProfesseurGEP::NombreRelationsDeProfesseurGEP(TNetBase* base,
                                                                               std::uint32_t professeurGEP) {
  return static_cast<std::uint32_t>(RelationsDeProfesseurGEP(base, professeurGEP).size());
}

std::uint32_t TRelationProfesseurProfesseurGEP::NombreRelationsDeProfesseurGEPCourant(TNetBase* base) {
  const std::uint32_t professeurGEP = NumeroCourantTable(TProfesseurGEP::Table(base));
  // Without a current GEP teacher the answer is 0 and no search is made for number 0.
  return professeurGEP != 0 ? NombreRelationsDeProfesseurGEP(base, professeurGEP) : 0;
}

bool TRelationProfesseurProfesseurGEP::ParcourirDeProfesseur(TNetBase* base, std::uint32_t professeur,
                                                             const std::function<bool(std::uint32_t)>& visiteur) {
  // The list of links is complete before the first visit, and follows index 4, so the visits come
  // in GEP teacher order.
  return ParcourirArticlesGenre(Table(base),
                                ArticlesReferencantSelonIndex(Table(base), 4, "NumeroProfesseur", professeur), visiteur);
}

bool TRelationProfesseurProfesseurGEP::ParcourirDeProfesseurCourant(
    TNetBase* base, const std::function<bool(std::uint32_t)>& visiteur) {
  return ParcourirDeProfesseur(base, NumeroCourantTable(TableDuGenre(base, "PROFESSEUR")), visiteur);
}

bool TRelationProfesseurProfesseurGEP::ParcourirDeProfesseurGEP(TNetBase* base, std::uint32_t professeurGEP,
                                                                const std::function<bool(std::uint32_t)>& visiteur) {
  return ParcourirArticlesGenre(
      Table(base), ArticlesReferencantSelonIndex(Table(base), 3, "NumeroProfesseurGEP", professeurGEP), visiteur);
}

bool TRelationProfesseurProfesseurGEP::ParcourirDeProfesseurGEPCourant(
    TNetBase* base, const std::function<bool(std::uint32_t)>& visiteur) {
  return ParcourirDeProfesseurGEP(base, NumeroCourantTable(TProfesseurGEP::Table(base)), visiteur);
}

bool TRelationProfesseurProfesseurGEP::ParcourirProfesseursGEPDeProfesseur(
    TNetBase* base, std::uint32_t professeur, const std::function<bool(std::uint32_t)>& visiteur) {
  // The last two arguments also position the GEP teacher table, through the link's
  // NumeroProfesseurGEP field, so the visitor can read the GEP teacher directly.
  return ParcourirArticlesGenre(Table(base),
                                ArticlesReferencantSelonIndex(Table(base), 4, "NumeroProfesseur", professeur), visiteur,
                                TProfesseurGEP::Table(base), "NumeroProfesseurGEP");
}

bool TRelationProfesseurProfesseurGEP::CouranteSansProfesseurGEP(TNetBase* base) {
  TNetGenre* t = Table(base);
  TRpp l;
  const std::uint32_t n = NumeroCourantTable(t);
  // False has two meanings here: the GEP teacher exists, or there is no readable current link. The
  // order of the tests matters, as l holds a real link only once the read has succeeded.
  return n != 0 && TypeQo::LireArticle(t->Curseur(), n, &l) && !TProfesseurGEP::Existe(base, l.ProfesseurGEP);
}

std::string TRelationProfesseurProfesseurGEP::IndividuGEPCourante(TNetBase* base) {
  TNetGenre* t = Table(base);
  TRpp l;
  const std::uint32_t n = NumeroCourantTable(t);
  // An empty string may mean no current link, an unreadable one or a link without a number; the
  // caller cannot tell them apart.
  return n != 0 && TypeQo::LireArticle(t->Curseur(), n, &l) ? LireTexteCourt(&l.NumeroIndividuGEP) : std::string();
}

std::string TRelationProfesseurProfesseurGEP::DecrireCourante(TNetBase* base, std::uint64_t champs,
                                                              std::string_view suffixe, std::int32_t retrait) {
  return DecrireArticle(Table(base), NumeroCourantTable(Table(base)), champs, suffixe, retrait);
}

bool TRelationProfesseurProfesseurGEP::SupprimerCourante(TNetBase* base, TResultatParCode** resultat,
                                                         std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreRelationProfesseurProfesseurGEP, base, rppSuppression,
                                 NumeroCourantTable(Table(base)), resultat, mode);
}

bool TRelationProfesseurProfesseurGEP::CreerSurModele(TNetBase* base, const TypeRelationProfesseurProfesseurGEP& modele, TResultatParCode** resultat, std::uint8_t mode) {
  // Runs the same order as the merge, with the caller's model passed as it is: unlike Creer,
  // nothing is cut or translated here.
  return CreerSurModeleGenre(GenreRelationProfesseurProfesseurGEP, base, "TOrdreCreerRelationProfesseurProfesseurGEPSurModele", &modele, resultat, mode);
}

}  // namespace brevanor
