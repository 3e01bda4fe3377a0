// The GEP group memberships and subject choices of GEP students: their fields, the choices'
// older layout, indexes, checks that delete, dumps, the rows of their orders with the
// creations' checks, the accessors and the procedures.
#include "model/administration/RelationsElevesGEP.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>

#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ProceduresOrdre.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/Comportements.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TRge = TypeRelationGroupeEleveGEP;
using TRme = TypeRelationMatiereEleveGEP;
using F = FormeOrdre;

// These names tie the parts together: the cascades use the array deletions, the checks the single
// ones, and the order rows and procedures both. A name changed through its constant stays the same
// everywhere.
constexpr const char* rgeSuppression = "TOrdreSupprimerRelationGroupeEleveGEP";
constexpr const char* rgeSuppressionTableau = "TOrdreSupprimerTableauDeRelationsGroupeEleveGEP";
constexpr const char* rmeSuppression = "TOrdreSupprimerRelationMatiereEleveGEP";
constexpr const char* rmeSuppressionTableau = "TOrdreSupprimerTableauDeRelationsMatiereEleveGEP";

// The values are positions in rgeChamps, and the last one is their count, which sizes the array. A
// value added without its field would still compile and leave an empty description at the end.
enum : std::uint8_t { rgeIdent, rgeEleve, rgeGroupe, rgeNombreChamps };
// Both references cascade, so a link goes with its student or with its group. The codes 86 and 83
// are also those raised by rgeCreerSurModele and should be changed together with it.
constexpr std::array<TChampGenre, rgeNombreChamps> rgeChamps{
    ChampEntier("Ident", offsetof(TRge, Ident), 0),
    EnCascade(ChampReferenceObligatoire("EleveGEP", offsetof(TRge, EleveGEP), 4, "ELEVEGEP", "EleveGEP Inexistant", 86),
              rgeSuppressionTableau),
    EnCascade(ChampReferenceObligatoire("GroupeGEP", offsetof(TRge, GroupeGEP), 8, "GROUPEGEP", "Groupe GEP Inexistant",
                                        83),
              rgeSuppressionTableau),
};
// Key 3 groups the links by student and key 4 by group; ListerDeEleveGEP and ListerDeGroupeGEP
// each rely on the one whose first field they search.
constexpr std::array<std::uint8_t, 2> rgeCle3{rgeEleve, rgeGroupe};
constexpr std::array<std::uint8_t, 2> rgeCle4{rgeGroupe, rgeEleve};
constexpr std::array rgeIndex{TIndexGenre{3, rgeCle3, true}, TIndexGenre{4, rgeCle4, false}};

// This order is shared by rmeChamps and by the offsets of the older layout, which are matched to
// the fields by position alone.
enum : std::uint8_t { rmeIdent, rmeRang, rmeEleve, rmeMatiere, rmeModalite, rmeNombreChamps };
// Five values of 4 bytes at offsets 0 to 16 make the 20 bytes of the network record. The rank and
// the election mode are plain numbers that refer to nothing.
constexpr std::array<TChampGenre, rmeNombreChamps> rmeChamps{
    ChampEntier("Ident", offsetof(TRme, Ident), 0),
    ChampEntier("Rang", offsetof(TRme, Rang), 4),
    EnCascade(ChampReferenceObligatoire("EleveGEP", offsetof(TRme, EleveGEP), 8, "ELEVEGEP",
                                        "Eleve référencé inexistant", 15),
              rmeSuppressionTableau),
    EnCascade(ChampReferenceObligatoire("MatiereGEP", offsetof(TRme, MatiereGEP), 12, "MATIEREGEP",
                                        "Matière inexistante", 27),
              rmeSuppressionTableau),
    ChampEntier("ModaliteDElection", offsetof(TRme, ModaliteDElection), 16),
};
// The student comes first and the rank second, so a student's choices stand together in rank
// order. The subject is part of the key: (12, 1, 30) and (12, 2, 30) can both exist, while a
// second (12, 1, 30) is a duplicate.
constexpr std::array<std::uint8_t, 3> rmeCle3{rmeEleve, rmeRang, rmeMatiere};
// No index starts with the subject, so ListerDeMatiereGEP has to search by field instead.
constexpr std::array rmeIndex{TIndexGenre{3, rmeCle3, true}};
// Before 14.0.2: 16 bytes, no election mode.
constexpr std::array<std::int32_t, rmeNombreChamps> rmeAvant1402{0, 4, 8, 12, -1};
// The older record stops 4 bytes short of the present 20, and its offset -1 marks the election
// mode as absent from it.
constexpr std::array rmeAnciennes{
    TFormeAncienne{.VersionBorne = 1400, .TailleReseau = 16, .Decalages = rmeAvant1402, .ReleaseBorne = 2}};

// A wrong link is deleted at once.
constexpr std::array rgeVerificateurs{
    TVerificateurGenre{.Champ = rgeEleve, .ClasseCorrection = rgeSuppression,
                       .Entete = "NumeroEleveGEP incorrect pour le RelationGroupeEleve "},
    TVerificateurGenre{.Champ = rgeGroupe, .ClasseCorrection = rgeSuppression,
                       .Entete = "NumeroGroupeGEP incorrect pour le RelationGroupeEleve "},
};
// As for the group links, the correction is the deletion of the choice, whichever of its two
// references is wrong.
constexpr std::array rmeVerificateurs{
    TVerificateurGenre{.Champ = rmeEleve, .Message = "NumeroEleveGEP", .ClasseCorrection = rmeSuppression},
    TVerificateurGenre{.Champ = rmeMatiere, .Message = "NumeroMatiereGEP", .ClasseCorrection = rmeSuppression},
};

// Below a link: the GEP student's name and first name, the GEP group's item 3, the GEP
// subject's items 4 to 6.
constexpr std::uint64_t rgeEleveImbrique = (1ull << 3) | (1ull << 4);
// The mask for the student (8 + 16, items 3 and 4) is shared with the dump of the choices, so both
// kinds describe a student alike.
constexpr std::array rgeDump{
    TElementDump{.Format = "EleveGEP = %d;", .Champ = rgeEleve, .ChampsImbriques = rgeEleveImbrique},
    TElementDump{.Format = "GroupeGEP = %d;", .Champ = rgeGroupe, .ChampsImbriques = 1ull << 3},
};
// The election mode has no element here, so a dump of a choice doesn't show it.
constexpr std::array rmeDump{
    TElementDump{.Format = "Rang = %d;", .Champ = rmeRang},
    TElementDump{.Format = "EleveGEP = %d;", .Champ = rmeEleve, .ChampsImbriques = rgeEleveImbrique},
    TElementDump{.Format = "MatiereGEP = %d;", .Champ = rmeMatiere, .ChampsImbriques = 0x70},
};

// On a model: the student (86 or 15), the group 83 or the subject 27, then a conversion 11;
// then the generic creation (the same key 37, the link 5).
TResultat* rgeCreerSurModele(TOrdreDBReseauModal* o) {
  // The cast holds because this handler is set only on the row whose form is a creation on a
  // model.
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  TRge m;
  // The model arrives as plain bytes and is copied only when its size is exactly that of the
  // record. Otherwise m keeps its default values, and the checks below run on those.
  if (c->Modele.size() == sizeof m) std::memcpy(&m, c->Modele.data(), sizeof m);
  // A result from this first pass is a refusal and is returned as it stands; a null one lets the
  // generic creation run.
  if (TResultat* r = o->TraiterForme(ModuleRelationGroupeEleveGEP, 5, NumeroAucun, [&] {
        // The order of the tests decides the code reported: with both the student and the group
        // missing, the answer is 86, not 83.
        if (!ExisteDansGenre(o->Base(), "ELEVEGEP", m.EleveGEP)) LeverErreurParCode(86, m.EleveGEP);
        if (!ExisteDansGenre(o->Base(), "GROUPEGEP", m.GroupeGEP)) LeverErreurParCode(83, m.GroupeGEP);
        o->ControlerConversion();
      }))
    return r;
  return c->TraiterSelonForme();
}

// The same two passes as rgeCreerSurModele, with the codes of this kind. The rank and the election
// mode aren't tested before the generic creation.
TResultat* rmeCreerSurModele(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  TRme m;
  if (c->Modele.size() == sizeof m) std::memcpy(&m, c->Modele.data(), sizeof m);
  if (TResultat* r = o->TraiterForme(ModuleRelationMatiereEleveGEP, 5, NumeroAucun, [&] {
        // The student is tested before the subject, so 15 wins over 27 when both are missing.
        if (!ExisteDansGenre(o->Base(), "ELEVEGEP", m.EleveGEP)) LeverErreurParCode(15, m.EleveGEP);
        if (!ExisteDansGenre(o->Base(), "MATIEREGEP", m.MatiereGEP)) LeverErreurParCode(27, m.MatiereGEP);
        o->ControlerConversion();
      }))
    return r;
  return c->TraiterSelonForme();
}

// A creation from parameters: a conversion failure 11 at once; else the model filled from the
// parameters and created by the kind's creation on a model, locally in the same mode.
TResultat* relCreerDepuisParametres(TOrdreDBReseauModal* o, const TGenreTable& genre, const char* surModele,
                                    std::vector<std::uint8_t> modele) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  // The number is reset first, so that an early return can't leave the one of an earlier run.
  c->SetNumeroCree(0);
  // A parameter that failed to convert has no usable value, so no model may be created from it.
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(genre.Module, 11, NumeroAucun);
  // The inner order belongs to this function and is released on each return. It works on the same
  // table and in the same mode as the outer one, so a check stays a check. A name that gives no
  // creation order ends in code 5.
  TPossede<TOrdreGenreCreation> creation(
      dynamic_cast<TOrdreGenreCreation*>(CreerOrdreGenre(genre, surModele, o->Table(), o->GetMode())));
  if (!creation) return Creer<TResultatParCode>(genre.Module, 5, NumeroAucun);
  creation->Modele = std::move(modele);
  // The creation on a model does the real work, including its tests of the references, so these
  // aren't repeated in the creation from parameters.
  TResultat* r = creation->Executer(&TComportementLocal::ClasseStatique());
  // The caller reads the new number on the outer order, so it has to be carried over from the
  // inner one.
  c->SetNumeroCree(creation->GetNumeroCree());
  return r;
}

// The result is the raw memory of the record, so T must be a plain structure without pointers. Its
// length is the size that the creations on a model compare before they copy.
template <typename T>
std::vector<std::uint8_t> relOctets(const T& article) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(&article);
  return {p, p + sizeof article};
}

// The positions follow rgeProprietesCreation: 0 is the student, 1 the group. The other fields of
// the record keep their defaults.
TResultat* rgeCreer(TOrdreDBReseauModal* o) {
  TRge m;
  m.EleveGEP = o->GetCardinal(0);
  m.GroupeGEP = o->GetCardinal(1);
  return relCreerDepuisParametres(o, GenreRelationGroupeEleveGEP, "TOrdreCreerRelationGroupeEleveGEPSurModele",
                                  relOctets(m));
}

// The positions follow rmeProprietesCreation, where the rank comes before the student. The
// election mode is signed and is therefore read with GetEntier.
TResultat* rmeCreer(TOrdreDBReseauModal* o) {
  TRme m;
  m.Rang = o->GetCardinal(0);
  m.EleveGEP = o->GetCardinal(1);
  m.MatiereGEP = o->GetCardinal(2);
  m.ModaliteDElection = o->GetEntier(3);
  return relCreerDepuisParametres(o, GenreRelationMatiereEleveGEP, "TOrdreCreerRelationMatiereEleveGEPSurModele",
                                  relOctets(m));
}

// The subject: 0 or a subject that exists, else 11 with it; missing 3.
TResultat* rmeModifierMatiere(TOrdreDBReseauModal* o) {
  // A missing subject gives 11 here but 27 in a creation, so a caller can't test for one code in
  // both cases.
  return ModifierReferenceGenre(o, ModuleRelationMatiereEleveGEP, rmeChamps, true);
}

// The names must match those that the Creer procedure passes, and the positions those that
// rgeCreer reads.
constexpr TProprieteDeclaree rgeProprietesCreation[] = {{"NumeroEleveGEP", "CARDINAL", tkInteger, nullptr, true, -1},
                                                        {"NumeroGroupeGEP", "CARDINAL", tkInteger, nullptr, true, -1}};
// Entry i is the kind that parameter i refers to, so the list follows the order of the properties.
constexpr const char* rgeGenresCreation[] = {"ELEVEGEP", "GROUPEGEP"};
// The leading underscore of the last name is part of it: TRelationMatiereEleveGEP::Creer has to
// use the very same text.
constexpr TProprieteDeclaree rmeProprietesCreation[] = {
    {"Rang", "CARDINAL", tkInteger, nullptr, true, -1},
    {"NumeroEleveGEP", "CARDINAL", tkInteger, nullptr, true, -1},
    {"NumeroMatiereGEP", "CARDINAL", tkInteger, nullptr, true, -1},
    {"_ModaliteDElection", "INTEGER", tkInteger, nullptr, true, -1}};
// The null entry keeps the place of the rank, which refers to no kind; without it the student
// would be looked up under the wrong parameter. The election mode comes last and needs no entry.
constexpr const char* rmeGenresCreation[] = {nullptr, "ELEVEGEP", "MATIEREGEP"};

constexpr std::span<const TChampGenre> rgeC{rgeChamps};
constexpr std::span<const TChampGenre> rmeC{rmeChamps};
// Only the two creations have handlers of their own; the deletions rely on the general treatment
// of their form. The array deletion names the single deletion as the order for one link.
constinit const TClasseOrdreGenre rgeOrdres[] = {
    {"TOrdreCreerRelationsGroupeEleveGEPParDefaut", &GenreRelationGroupeEleveGEP, rgeC, F::ParDefaut},
    {"TOrdreCreerRelationGroupeEleveGEPSurModele", &GenreRelationGroupeEleveGEP, rgeC, F::CreerSurModele, -1, nullptr,
     nullptr, {}, &rgeCreerSurModele},
    {"TOrdreCreerRelationGroupeEleveGEP", &GenreRelationGroupeEleveGEP, rgeC, F::Creer, -1, nullptr, nullptr, {},
     &rgeCreer, rgeProprietesCreation, rgeGenresCreation},
    {rgeSuppression, &GenreRelationGroupeEleveGEP, rgeC, F::Supprimer},
    {rgeSuppressionTableau, &GenreRelationGroupeEleveGEP, rgeC, F::SupprimerTableau, -1, nullptr, rgeSuppression},
};
// The last two rows change the subject of a choice: the first for one choice, through
// rmeModifierMatiere, the second for an array, by way of the first. Both name the field and the
// parameter, which must stay the same in the two rows.
constinit const TClasseOrdreGenre rmeOrdres[] = {
    {"TOrdreCreerRelationsMatiereEleveGEPParDefaut", &GenreRelationMatiereEleveGEP, rmeC, F::ParDefaut},
    {"TOrdreCreerRelationMatiereEleveGEPSurModele", &GenreRelationMatiereEleveGEP, rmeC, F::CreerSurModele, -1,
     nullptr, nullptr, {}, &rmeCreerSurModele},
    {"TOrdreCreerRelationMatiereEleveGEP", &GenreRelationMatiereEleveGEP, rmeC, F::Creer, -1, nullptr, nullptr, {},
     &rmeCreer, rmeProprietesCreation, rmeGenresCreation},
    {rmeSuppression, &GenreRelationMatiereEleveGEP, rmeC, F::Supprimer},
    {rmeSuppressionTableau, &GenreRelationMatiereEleveGEP, rmeC, F::SupprimerTableau, -1, nullptr, rmeSuppression},
    {"TOrdreModifierMatiereGEPRelationMatiereEleveGEP", &GenreRelationMatiereEleveGEP, rmeC, F::ModifierChamp,
     rmeMatiere, "NumeroMatiereGEP", nullptr, {}, &rmeModifierMatiere},
    {"TOrdreModifierMatiereGEPTableauRelationsMatiereEleveGEP", &GenreRelationMatiereEleveGEP, rmeC,
     F::ModifierChampTableau, rmeMatiere, "NumeroMatiereGEP", "TOrdreModifierMatiereGEPRelationMatiereEleveGEP"},
};

}  // namespace

// The network size of 12 covers the number, the student and the group. The rows above and this
// kind refer to each other by address, which constinit allows without any order of initialisation.
constinit const TGenreTable GenreRelationGroupeEleveGEP{
    .Nom = "RELATIONGROUPEELEVEGEP",
    .ClasseTable = "TNetRelationGroupeEleveGEP",
    .Module = ModuleRelationGroupeEleveGEP,
    .TailleMemoire = sizeof(TRge),
    .TailleReseau = 12,
    .Champs = rgeChamps,
    .Index = rgeIndex,
    .Verificateurs = rgeVerificateurs,
    .Dump = rgeDump,
    .Fusion = FusionGenre::ParCle,
    .Ordres = rgeOrdres,
    .GarderSurReferenceInvalide = true,
    .TexteSuppression = "Suppression du RelationGroupeEleve",
    .TexteSuppressionImpossible = "Suppression impossible pour le RelationGroupeEleve",
};

// This kind alone has an older layout, so a change to its fields or their order must also be
// carried into rmeAvant1402.
constinit const TGenreTable GenreRelationMatiereEleveGEP{
    .Nom = "RELATIONMATIEREELEVEGEP",
    .ClasseTable = "TNetRelationMatiereEleveGEP",
    .Module = ModuleRelationMatiereEleveGEP,
    .TailleMemoire = sizeof(TRme),
    .TailleReseau = 20,
    .Champs = rmeChamps,
    .Index = rmeIndex,
    .Verificateurs = rmeVerificateurs,
    .Feminin = true,
    .Dump = rmeDump,
    .Anciennes = rmeAnciennes,
    .Fusion = FusionGenre::ParCle,
    .Ordres = rmeOrdres,
    .GarderSurReferenceInvalide = true,
};

void InitialiserRelationsElevesGEP() {
  (void)EnregistrerGenre(GenreRelationGroupeEleveGEP);
  (void)EnregistrerGenre(GenreRelationMatiereEleveGEP);
}

// ---------------------------------------------------------------------------
// Accessors

namespace {
// A missing table and a table without a cursor both become null, so the callers have a single case
// to test.
TNetGenre* relTable(TNetBase* base, const TGenreTable& genre) {
  TNetGenre* t = TableDuGenre(base, genre.Nom);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}
// The key must be a record of the table's own kind, which the untyped pointer can't enforce. In
// both kinds index 3 is the unique one, so at most one link matches; it becomes the current one.
bool relChercher(TNetGenre* t, const void* cle) {
  if (t == nullptr) return false;
  const std::uint32_t n = t->ChercherCle(3, cle);
  return n != 0 && t->AllerA(n);
}
}  // namespace

TNetGenre* TRelationGroupeEleveGEP::Table(TNetBase* base) { return relTable(base, GenreRelationGroupeEleveGEP); }

// On success the link is current, ready for SupprimerCourante.
bool TRelationGroupeEleveGEP::ChercherParCle(TNetBase* base, std::uint32_t eleve, std::uint32_t groupe) {
  TRge cle;
  cle.EleveGEP = eleve;
  cle.GroupeGEP = groupe;
  return relChercher(Table(base), &cle);
}

// The answer 0 stands for an empty table as well as for no table at all.
std::uint32_t TRelationGroupeEleveGEP::Nombre(TNetBase* base) {
  TNetGenre* t = Table(base);
  return t != nullptr ? t->NombreArticles() : 0;
}

// Index 3 starts with the student, so the links come out in the order of their groups.
std::vector<std::uint32_t> TRelationGroupeEleveGEP::ListerDeEleveGEP(TNetBase* base, std::uint32_t eleve) {
  return ArticlesReferencantSelonIndex(Table(base), 3, "EleveGEP", eleve);
}

// Index 4 starts with the group; index 3 couldn't serve here, as one group's links are scattered
// over it.
std::vector<std::uint32_t> TRelationGroupeEleveGEP::ListerDeGroupeGEP(TNetBase* base, std::uint32_t groupe) {
  return ArticlesReferencantSelonIndex(Table(base), 4, "GroupeGEP", groupe);
}

// The student table is moved to the student of each link before the visitor is called, so the
// visitor can read the student directly. A true answer ends the walk and becomes the result.
bool TRelationGroupeEleveGEP::PourChaqueEleveGEPDeGroupeGEP(TNetBase* base, std::uint32_t groupe,
                                                            const TVisiteurLienEleveGEP& visiteur) {
  return ParcourirArticlesGenre(Table(base), ListerDeGroupeGEP(base, groupe), visiteur, TableDuGenre(base, "ELEVEGEP"),
                                "EleveGEP");
}

// The same walk from the other side, with the group table moved along.
bool TRelationGroupeEleveGEP::PourChaqueGroupeGEPDeEleveGEP(TNetBase* base, std::uint32_t eleve,
                                                            const TVisiteurLienEleveGEP& visiteur) {
  return ParcourirArticlesGenre(Table(base), ListerDeEleveGEP(base, eleve), visiteur, TableDuGenre(base, "GROUPEGEP"),
                                "GroupeGEP");
}

bool TRelationGroupeEleveGEP::CreerSurModele(TNetBase* base, const TypeRelationGroupeEleveGEP& modele,
                                             TResultatParCode** resultat, std::uint8_t mode) {
  TProcedureOrdre p(Table(base), "TOrdreCreerRelationGroupeEleveGEPSurModele", mode);
  p.Modele(&modele);
  // Mode 1 goes through the plain execution and the other modes through that of a creation; the
  // four creation procedures of this file make the same choice.
  return mode == 1 ? p.Executer(resultat) : p.ExecuterCreation(resultat);
}

// The order run here fills a model and passes it to the creation on a model, so both procedures
// end in the same tests and codes.
bool TRelationGroupeEleveGEP::Creer(TNetBase* base, std::uint32_t eleve, std::uint32_t groupe,
                                    TResultatParCode** resultat, std::uint8_t mode) {
  TProcedureOrdre p(Table(base), "TOrdreCreerRelationGroupeEleveGEP", mode);
  p.Cardinal("NumeroEleveGEP", eleve);
  p.Cardinal("NumeroGroupeGEP", groupe);
  return mode == 1 ? p.Executer(resultat) : p.ExecuterCreation(resultat);
}

// No number is passed: the order acts on the link the table stands on, which the caller has to set
// beforehand.
bool TRelationGroupeEleveGEP::SupprimerCourante(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return TProcedureOrdre(Table(base), rgeSuppression, mode).Booleen("ForcerSiParDefaut", false).Executer(resultat);
}

bool TRelationGroupeEleveGEP::SupprimerTableau(TNetBase* base, const std::vector<std::uint32_t>& liens,
                                               TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreRelationGroupeEleveGEP, base, rgeSuppressionTableau, liens, resultat, mode);
}

TNetGenre* TRelationMatiereEleveGEP::Table(TNetBase* base) { return relTable(base, GenreRelationMatiereEleveGEP); }

// The student comes before the rank here, but after it in Creer. Both are unsigned integers, so
// the compiler won't notice two swapped arguments.
bool TRelationMatiereEleveGEP::ChercherParCle(TNetBase* base, std::uint32_t eleve, std::uint32_t rang,
                                              std::uint32_t matiere) {
  TRme cle;
  cle.EleveGEP = eleve;
  cle.Rang = rang;
  cle.MatiereGEP = matiere;
  return relChercher(Table(base), &cle);
}

// Choices of rank 0 are left out, as are those whose rank can't be read. A student with ranks 0, 1
// and 2 gets two numbers back, rank 1 first, because index 3 sorts by rank.
std::vector<std::uint32_t> TRelationMatiereEleveGEP::ListerDeEleveGEP(TNetBase* base, std::uint32_t eleve) {
  TNetGenre* t = Table(base);
  std::vector<std::uint32_t> choix;
  for (std::uint32_t n : ArticlesReferencantSelonIndex(t, 3, "EleveGEP", eleve)) {
    std::uint32_t rang = 0;
    if (LireNombreChampGenre(t, n, "Rang", rang) && rang >= 1) choix.push_back(n);
  }
  return choix;
}

// The filter differs from that of the student's list: a choice counts when its student exists,
// whatever its rank, so a choice of rank 0 can appear here and not there.
std::vector<std::uint32_t> TRelationMatiereEleveGEP::ListerDeMatiereGEP(TNetBase* base, std::uint32_t matiere) {
  TNetGenre* t = Table(base);
  std::vector<std::uint32_t> choix;
  for (std::uint32_t n : ArticlesReferencant(t, "MatiereGEP", matiere)) {
    std::uint32_t eleve = 0;
    if (LireNombreChampGenre(t, n, "EleveGEP", eleve) && ExisteDansGenre(base, "ELEVEGEP", eleve)) choix.push_back(n);
  }
  return choix;
}

// The walk takes its choices from ListerDeMatiereGEP, so each one has an existing student for the
// student table to stand on.
bool TRelationMatiereEleveGEP::PourChaqueEleveGEPDeMatiereGEP(TNetBase* base, std::uint32_t matiere,
                                                              const TVisiteurLienEleveGEP& visiteur) {
  return ParcourirArticlesGenre(Table(base), ListerDeMatiereGEP(base, matiere), visiteur,
                                TableDuGenre(base, "ELEVEGEP"), "EleveGEP");
}

// Only the choices of rank 1 and above are visited, in rank order, with the subject table moved
// along.
bool TRelationMatiereEleveGEP::PourChaqueDeEleveGEP(TNetBase* base, std::uint32_t eleve,
                                                    const TVisiteurLienEleveGEP& visiteur) {
  return ParcourirArticlesGenre(Table(base), ListerDeEleveGEP(base, eleve), visiteur, TableDuGenre(base, "MATIEREGEP"),
                                "MatiereGEP");
}

bool TRelationMatiereEleveGEP::CreerSurModele(TNetBase* base, const TypeRelationMatiereEleveGEP& modele,
                                              TResultatParCode** resultat, std::uint8_t mode) {
  TProcedureOrdre p(Table(base), "TOrdreCreerRelationMatiereEleveGEPSurModele", mode);
  p.Modele(&modele);
  return mode == 1 ? p.Executer(resultat) : p.ExecuterCreation(resultat);
}

// The parameters are set by name, so the order of these calls is free, but each name and type must
// agree with rmeProprietesCreation.
bool TRelationMatiereEleveGEP::Creer(TNetBase* base, std::uint32_t rang, std::uint32_t eleve, std::uint32_t matiere,
                                     std::int32_t modaliteDElection, TResultatParCode** resultat, std::uint8_t mode) {
  TProcedureOrdre p(Table(base), "TOrdreCreerRelationMatiereEleveGEP", mode);
  p.Cardinal("Rang", rang);
  p.Cardinal("NumeroEleveGEP", eleve);
  p.Cardinal("NumeroMatiereGEP", matiere);
  p.Entier("_ModaliteDElection", modaliteDElection);
  return mode == 1 ? p.Executer(resultat) : p.ExecuterCreation(resultat);
}

// As for the group links, the choice deleted is the current one, so it has to be found first.
bool TRelationMatiereEleveGEP::SupprimerCourante(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return TProcedureOrdre(Table(base), rmeSuppression, mode).Booleen("ForcerSiParDefaut", false).Executer(resultat);
}

bool TRelationMatiereEleveGEP::SupprimerTableau(TNetBase* base, const std::vector<std::uint32_t>& liens,
                                                TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreRelationMatiereEleveGEP, base, rmeSuppressionTableau, liens, resultat, mode);
}

// The subject is parameter 0 of the order and is the same for all the choices given: with choices
// 4 and 9 and subject 30, both end up with 30. A subject of 0 is accepted, as in the change of a
// single choice.
bool TRelationMatiereEleveGEP::ModifierMatiereGEPTableau(TNetBase* base, const std::vector<std::uint32_t>& liens,
                                                         std::uint32_t matiere, TResultatParCode** resultat,
                                                         std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreRelationMatiereEleveGEP, base,
                                 "TOrdreModifierMatiereGEPTableauRelationsMatiereEleveGEP", liens, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, matiere); });
}

}  // namespace brevanor
