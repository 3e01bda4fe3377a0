// The class kind ("CLASSE"): its fields, indexes, older layouts, checks, dump items and the
// rows of its orders.
#include "model/courses/Classes.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <string>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/courses/CablageClasses.h"
#include "model/courses/Calendriers.h"
#include "model/courses/ClassesOrdres.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/OrdresAbstraits.h"
#include "model/timetable/ServicesMoteur.h"
#include "netbase/NetBase.h"

namespace brevanor {

// Defined with the accessors.
TResultat* ApresLectureClasse(TNetGenre* table, std::uint32_t numero);
// Merge steps that GenreTableClasse points to at the end; they must be declared before the table
// is built.
TResultat* AvantFusionClasses(TNetGenre* table, TNetGenre* source, TNetParametresFusion* parametres);
TResultat* FusionnerClasse(TNetGenre* table, void* source, TNetParametresFusion* parametres);

namespace {

using TCl = TypeClasse;

// These values index clChamps and the three offset tables of the older layouts, which are
// positional. Inserting or moving a field means changing all four arrays in the same way;
// clNombreChamps, 26 here, fixes their length.
enum : std::uint8_t {
  clIdent,
  clNom,
  clInfos,
  clEffectif,
  clDemiJournee,
  clMaxJour,
  clMaxMatin,
  clMaxApresMidi,
  clMaxMatins,
  clMaxApresMidis,
  clCalendrier,
  clNiveau,
  clProf,
  clProf2,
  clDivision,
  clNomDivision,
  // Kept in memory but not in the network record, hence -1 in the older layouts as well.
  clExtraite,
  clEtablissement,
  clJoursMatin,
  clHeuresMatin,
  clJoursApresMidi,
  clHeuresApresMidi,
  clDemiPension,
  // Holds the version bound of the older layout a record was read from, set by the clCompleter
  // functions.
  clFormeLue,
  // This field and the next serve as parameters of the order that turns a class into a part; the
  // network record does not carry them.
  clTransformationClasse,
  clTransformationPartition,
  clNombreChamps
};

// The class and the partition of a transformation into a class part never travel as 0.
constexpr TChampGenre clSansZero(TChampGenre c) {
  // The field description is received by value, so the flag is set on a copy and ChampReference's
  // defaults stay the same for the other references.
  c.ZeroInconvertible = true;
  return c;
}

// The number after each memory offset is the place in the network record, independent of the
// layout of TypeClasse. Nom runs from 4 to 20 as Infos starts at 21, and NomDivisionGEP takes the
// 20 bytes from 112 to 131. SansReseau keeps a field out of that record. Moving a network offset
// changes how existing records are read, and the older layouts repeat these same numbers.
constexpr std::array<TChampGenre, clNombreChamps> clChamps{
    ChampEntier("Ident", offsetof(TCl, Ident), 0),
    ChampTexte("Nom", offsetof(TCl, Nom), 4, LongueurNomClasse),
    ChampTexte("Infos", offsetof(TCl, Infos), 21, LongueurInfosClasse),
    ChampEntier("Effectif", offsetof(TCl, Effectif), 64),
    ChampEntier("TravailEnDemiJournee", offsetof(TCl, TravailEnDemiJournee), 68, 1),
    ChampEntier("MaxHeuresParJour", offsetof(TCl, MaxHeuresParJour), 72),
    ChampEntier("MaxHeuresMatin", offsetof(TCl, MaxHeuresMatin), 76),
    ChampEntier("MaxHeuresApresMidi", offsetof(TCl, MaxHeuresApresMidi), 80),
    ChampEntier("MaxMatinsTravailles", offsetof(TCl, MaxMatinsTravailles), 84),
    ChampEntier("MaxApresMidisTravailles", offsetof(TCl, MaxApresMidisTravailles), 88),
    ChampReference("NumeroCalendrier", offsetof(TCl, Calendrier), 92, "CALENDRIER", "Calendrier inexistant", 11),
    ChampReference("NumeroNiveau", offsetof(TCl, Niveau), 96, "NIVEAU", "Niveau inexistant", 11),
    ChampReference("NumeroProfPrincipal", offsetof(TCl, ProfPrincipal), 100, "PROFESSEUR",
                   "Professeur référencé inexistant", 11),
    ChampReference("NumeroProfPrincipal2", offsetof(TCl, ProfPrincipal2), 104, "PROFESSEUR",
                   "Professeur référencé inexistant", 11),
    ChampReference("NumeroDivisionGEP", offsetof(TCl, DivisionGEP), 108, "DIVISIONGEP", "Division GEP Inexistante", 11),
    ChampTexte("NomDivisionGEP", offsetof(TCl, NomDivisionGEP), 112, LongueurNomDivisionGEP),
    ChampEntier("EstExtraite", offsetof(TCl, EstExtraite), SansReseau, 1),
    ChampReference("NumeroEtablissement", offsetof(TCl, Etablissement), 132, "ETABLISSEMENT",
                   "Etablissement Inexistant", 11),
    ChampEntier("JoursEcourtesMatin", offsetof(TCl, JoursEcourtesMatin), 136),
    ChampEntier("HeuresEcourteesMatin", offsetof(TCl, HeuresEcourteesMatin), 140),
    ChampEntier("JoursEcourtesApresMidi", offsetof(TCl, JoursEcourtesApresMidi), 144),
    ChampEntier("HeuresEcourteesApresMidi", offsetof(TCl, HeuresEcourteesApresMidi), 148),
    ChampEntier("JoursConcernesDemiPension", offsetof(TCl, JoursConcernesDemiPension), 152, 1),
    ChampEntier("FormeLue", offsetof(TCl, FormeLue), SansReseau),
    clSansZero(ChampReference("NumeroClasse", offsetof(TCl, TransformationClasse), SansReseau, "CLASSE",
                              "Classe inexistante", 11)),
    clSansZero(ChampReference("NumeroPartition", offsetof(TCl, TransformationPartition), SansReseau, "PARTITION",
                              "Partition inexistante", 11)),
};

// The calling code refers to indexes by number (3, 4, 5), so these numbers are part of their
// contract, whatever their place in clIndex.
constexpr std::array<std::uint8_t, 1> clCle3{clNom};
// Extracted classes come first, then the order is by name: the flag is sorted descending, so 1
// precedes 0. An extracted "6B" is thus placed before a non-extracted "6A".
constexpr std::array<std::uint8_t, 2> clCle4{clExtraite, clNom};
// One direction per key field, in the same order as clCle4; the two arrays must keep the same
// length.
constexpr std::array<std::uint8_t, 2> clSens4{SensDecroissant, SensCroissant};
constexpr std::array<std::uint8_t, 1> clCle5{clDivision};
constexpr std::array clIndex{TIndexGenre{3, clCle3, true}, TIndexGenre{4, clCle4, false, clSens4},
                             TIndexGenre{5, clCle5, false}};

// Older layouts: before 11.00 the record ends after NomDivisionGEP (132 bytes), before 13.00
// it adds the establishment (136), before 14.00 the shortened days (152). What they lack is
// completed from the base once the record is read (the after-read step).
constexpr std::array<std::int32_t, clNombreChamps> clDecalages1100{
    0, 4, 21, 64, 68, 72, 76, 80, 84, 88, 92, 96, 100, 104, 108, 112, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
// Entries follow the field enumeration, with -1 for a field the layout lacks. Compared with the
// previous table, only the establishment at index 17 gains a place, 132.
constexpr std::array<std::int32_t, clNombreChamps> clDecalages1300{
    0, 4, 21, 64, 68, 72, 76, 80, 84, 88, 92, 96, 100, 104, 108, 112, -1, 132, -1, -1, -1, -1, -1, -1, -1, -1};
// The four shortened-day fields, indexes 18 to 21, gain offsets 136 to 148. The half-board days at
// index 22 stay at -1, as they start at 152, where this layout ends.
constexpr std::array<std::int32_t, clNombreChamps> clDecalages1400{
    0, 4, 21, 64, 68, 72, 76, 80, 84, 88, 92, 96, 100, 104, 108, 112, -1, 132, 136, 140, 144, 148, -1, -1, -1, -1};
// Only the layout is noted here, because this function receives the record alone, without a table
// or base from which to work out the lacking values. The after-read step can then tell what has to
// be completed.
void clCompleter1100(void* m) { static_cast<TCl*>(m)->FormeLue = 1100; }
void clCompleter1300(void* m) { static_cast<TCl*>(m)->FormeLue = 1300; }
void clCompleter1400(void* m) { static_cast<TCl*>(m)->FormeLue = 1400; }
// The sizes follow from the offsets: 112 + 20 = 132, then 4 bytes of establishment make 136, then
// four fields of 4 bytes make 152. A version 1200 record is past the first bound and below the
// second, so it has the 136-byte layout. The bounds are in ascending order, and each row's size,
// offsets and completion function must change together.
constexpr std::array clAnciennes{
    TFormeAncienne{.VersionBorne = 1100, .TailleReseau = 132, .Decalages = clDecalages1100, .Completer = &clCompleter1100},
    TFormeAncienne{.VersionBorne = 1300, .TailleReseau = 136, .Decalages = clDecalages1300, .Completer = &clCompleter1300},
    TFormeAncienne{.VersionBorne = 1400, .TailleReseau = 152, .Decalages = clDecalages1400, .Completer = &clCompleter1400},
};

// A headcount of 0 is written as a dash, meaning that none was entered.
std::string clTexteEffectif(std::uint32_t v) { return v == 0 ? "-" : std::to_string(v); }
// For the hour limits, 0 stands for no limit and is written as a star.
std::string clTextePas(std::uint32_t v) { return v == 0 ? "*" : std::to_string(v); }
// The half-day maximums mark the absence of a limit with their own constant, so the comparison is
// with it and not with 0 as in clTextePas.
std::string clTexteDemiJournees(std::uint32_t v) {
  return v == ClasseSansMaximumDemiJournees ? "*" : std::to_string(v);
}
// Takes the whole record and the table, not one value, because the text is worked out with the
// base.
std::string clTexteEtablissement(TNetGenre* table, const void* article) {
  return TAccesClasses::TexteEtablissementDe(table->GetBase(), *static_cast<const TCl*>(article));
}
// One text for the shortened days as a whole. It is attached to clJoursMatin in the dump, and the
// three other shortened-day fields have no dump item of their own.
std::string clTexteJoursEcourtes(TNetGenre* table, const void* article) {
  return TAccesClasses::TexteJoursEcourtesDe(table->GetBase(), *static_cast<const TCl*>(article));
}
// The records a class names are dumped below it by their first item of their own (a
// calendar's label, a teacher's name...).
constexpr std::uint32_t clImbrique = 1u << 3;
// The items are written in this order. An item uses the raw field value, a Texte function that
// receives that value, or a TexteArticle function that receives the whole record. The
// establishment sets ChampsImbriques to 0 since its text already describes it, so nothing is
// dumped below.
constexpr std::array clDump{
    TElementDump{"Nom = '%s';", clNom},
    TElementDump{"Infos = '%s';", clInfos},
    TElementDump{.Format = "Effectif = %s;", .Champ = clEffectif, .Texte = &clTexteEffectif},
    TElementDump{.Format = "MaxHeuresParJour = %s;", .Champ = clMaxJour, .Texte = &clTextePas},
    TElementDump{.Format = "MaxHeuresMatin = %s;", .Champ = clMaxMatin, .Texte = &clTextePas},
    TElementDump{.Format = "MaxHeuresApresMidi = %s;", .Champ = clMaxApresMidi, .Texte = &clTextePas},
    TElementDump{.Format = "MaxMatinsTravailles = %s;", .Champ = clMaxMatins, .Texte = &clTexteDemiJournees},
    TElementDump{.Format = "MaxApresMidisTravailles = %s;", .Champ = clMaxApresMidis, .Texte = &clTexteDemiJournees},
    TElementDump{.Format = "Calendrier = %d;", .Champ = clCalendrier, .ChampsImbriques = clImbrique},
    TElementDump{.Format = "Niveau = %d;", .Champ = clNiveau, .ChampsImbriques = clImbrique},
    TElementDump{.Format = "ProfPrincipal = %d;", .Champ = clProf, .ChampsImbriques = clImbrique},
    TElementDump{.Format = "ProfPrincipal2 = %d;", .Champ = clProf2, .ChampsImbriques = clImbrique},
    TElementDump{.Format = "DivisionGEP = %d;", .Champ = clDivision, .ChampsImbriques = clImbrique},
    TElementDump{"NomDivisionGEP = '%s;'", clNomDivision},
    TElementDump{.Format = "EstExtraite = %s;", .Champ = clExtraite, .Texte = &TexteBooleenDump},
    TElementDump{.Format = "Etablissement = %s", .Champ = clEtablissement, .TexteArticle = &clTexteEtablissement,
                 .ChampsImbriques = 0},
    TElementDump{.Format = "JoursEcourtes = %s;", .Champ = clJoursMatin, .TexteArticle = &clTexteJoursEcourtes},
};

// The calendar: the no-class article never fails; a calendar 0 fails while the base has
// calendars; another must exist.
bool clCalendrierCorrect(TNetGenre* table, const void* article) {
  const auto* c = static_cast<const TCl*>(article);
  // Tested first so that the no-class record does not go through the calendar rules, which are
  // meant for real classes.
  if (TAccesClasses::EstVideArticle(*c)) return true;
  TNetBase* base = table->GetBase();
  if (c->Calendrier == 0) return TCalendrier::Nombre(base) == 0;
  return TCalendrier::Existe(base, c->Calendrier);
}
// The change applies to the current class of the table, while the number is used only to choose
// the default calendar. The two must designate the same class, so the record has to be current
// when this is called.
void clCorrigerCalendrier(TNetGenre* table, std::uint32_t numero) {
  TResultatParCode* r = nullptr;
  (void)ModifierCalendrierClasseCourante(table, TAccesClasses::CalendrierParDefaut(table->GetBase(), numero), &r);
  // The modification may have filled the pointer with a result; it is released here because the
  // outcome of the correction is not passed on.
  Liberer(r);
}
// Common part of the two head-teacher corrections: the reference is replaced by the empty teacher,
// not by another teacher. The flag chooses which of the two fields is written.
void clCorrigerProf(TNetGenre* table, bool second) {
  IServicesClasses* s = table->GetBase()->Contexte() != nullptr
                            ? ServicesDesClasses(*table->GetBase()->Contexte(), table->GetBase()->GetNumero())
                            : nullptr;
  // The number of the empty teacher belongs to the class services; without a context or services,
  // 0 takes its place.
  const std::uint32_t vide = s != nullptr ? s->ProfesseurVide() : 0;
  TResultatParCode* r = nullptr;
  (void)(second ? ModifierProfPrincipal2ClasseCourante(table, vide, &r) : ModifierProfPrincipalClasseCourante(table, vide, &r));
  Liberer(r);
}
// Adapters to the signature the verifiers expect. The class number is unused because
// clCorrigerProf works on the current class.
void clCorrigerProf1(TNetGenre* table, std::uint32_t) { clCorrigerProf(table, false); }
void clCorrigerProf2(TNetGenre* table, std::uint32_t) { clCorrigerProf(table, true); }
void clCorrigerEtablissement(TNetGenre* table, std::uint32_t) {
  // The default establishment is taken from a freshly initialised class, so a corrected class
  // receives the same one as a new class of this base.
  TypeClasse defaut;
  TAccesClasses::InitialiserArticle(table->GetBase(), defaut);
  TResultatParCode* r = nullptr;
  (void)ModifierEtablissementClasseCourante(table, defaut.Etablissement, &r);
  Liberer(r);
}
// A correction is given either as a function in Corriger or as the name of an order in
// ClasseCorrection. That name must match a row of clOrdres, so renaming the level or GEP division
// order means changing it here too. Only the calendar supplies its own Correct test, because its
// value 0 is right or wrong depending on whether the base has calendars.
constexpr std::array clVerificateurs{
    TVerificateurGenre{.Champ = clCalendrier, .Correct = &clCalendrierCorrect,
                       .Entete = "NumeroCalendrier incorrect pour le Classe ", .Corriger = &clCorrigerCalendrier,
                       .TexteCorrection = "Affectation calendrier par defaut pour la Classe "},
    TVerificateurGenre{.Champ = clNiveau, .ClasseCorrection = "TOrdreModifierNiveauClasse",
                       .Entete = "NumeroNiveau incorrect pour la Classe ",
                       .TexteCorrection = "Affectation niveau par defaut pour le Classe "},
    TVerificateurGenre{.Champ = clProf, .Entete = "Professeur principal 1 incorrect pour la Classe ",
                       .Corriger = &clCorrigerProf1,
                       .TexteCorrection = "Affectation professeur 1 par défaut pour la Classe "},
    TVerificateurGenre{.Champ = clProf2, .Entete = "Professeur principal 2 incorrect pour la Classe ",
                       .Corriger = &clCorrigerProf2,
                       .TexteCorrection = "Affectation professeur 2 par défaut pour la Classe "},
    TVerificateurGenre{.Champ = clDivision, .ClasseCorrection = "TOrdreModifierDivisionGEPClasse",
                       .Entete = "NumeroDivisionGEP incorrect pour la Classe ",
                       .TexteCorrection = "Affectation division GEP par defaut pour la Classe "},
    TVerificateurGenre{.Champ = clEtablissement, .Entete = "NumeroEtablissement incorrect pour le Classe ",
                       .Corriger = &clCorrigerEtablissement,
                       .TexteCorrection = "Affectation classe par defaut pour la Classe "},
};

// A deleted class and each of its parts leave the engine's resource statistics (which the
// engine then recomputes).
void clApresChangement(TNetGenre* table, std::int32_t genre, std::uint32_t numero) {
  TNetBase* base = table->GetBase();
  // The 2 tested here is the kind of change, a deletion; the 2 passed to the engine below is the
  // resource kind of a class. The equal values are unrelated.
  if (genre != 2 || base == nullptr || base->Contexte() == nullptr) return;
  IServicesMoteur* moteur = ServicesMoteur(*base->Contexte(), base->GetNumero());
  // Without an engine there are no statistics to update, so the deletion goes on without this
  // step.
  if (moteur == nullptr) return;
  moteur->RetirerRessourceDesStatistiques(2, numero);
  // The parts are looked up by the number of the deleted class, so the class services must still
  // know them at this point. They leave the statistics under resource kind 3.
  if (IRessourcesClasses* classes = RessourcesClasses(base))
    for (std::uint32_t partie : classes->PartiesDeClasse(numero)) moteur->RetirerRessourceDesStatistiques(3, partie);
}

// The destination must have room for a whole TypeClasse, since it is untyped and filled by a byte
// copy. An order is not required: without one, the class is initialised with a null base.
void clInitialiserModele(TOrdreDBReseauModal* ordre, void* modele) {
  TCl c;
  TAccesClasses::InitialiserArticle(ordre != nullptr ? ordre->Base() : nullptr, c);
  std::memcpy(modele, &c, sizeof c);
}

// The order matters: clGestion below takes the first entry by position.
constexpr TProprieteDeclaree clProprieteSuppression[] = {
    {"GestionParEleve", "BOOLEAN", tkEnumeration, nullptr, true, -1},
    {"ForcerSiParDefaut", "BOOLEAN", tkEnumeration, nullptr, true, -1},
};
// The array and delete-all orders accept GestionParEleve alone; ForcerSiParDefaut belongs to the
// deletion of a single class. Putting another property first in the array would silently change
// what these two orders declare.
constexpr std::span<const TProprieteDeclaree> clGestion{clProprieteSuppression, 1};
// Declared on both the single and the array form of the level order, so the choice can be made for
// one class or for many.
constexpr TProprieteDeclaree clProprieteRepercution[] = {
    {"AvecRepercutionSurGroupe", "BOOLEAN", tkEnumeration, nullptr, true, -1}};
// The creation fields of TOrdreTransformerClasseEnPartie: the class to transform and the partition
// that receives it. This is why both are described in clChamps although the network record leaves
// them out.
constexpr std::array<std::uint8_t, 2> clTransformation{clTransformationClasse, clTransformationPartition};
// One order both adds and removes days: Ajout gives the direction, the other property the days
// concerned.
constexpr TProprieteDeclaree clProprietesJours[] = {
    {"JoursConcernesDemiPension", "CARDINAL", tkInteger, nullptr, true, -1},
    {"Ajout", "BOOLEAN", tkEnumeration, nullptr, true, -1},
};
// A class created by TOrdreCreerClasse takes its name from the order.
constexpr std::array<std::uint8_t, 1> clCreation{clNom};

using F = FormeOrdre;
constexpr std::span<const TChampGenre> clC{clChamps};
// Writes two rows for one field: the order for a single class, with its handler, and the array
// order, which has no handler and names the single order instead. Both therefore share the same
// field and parameter name. The closing comma is left to the place of use.
#define BV_CL_CHAMP(unite, tableau, champ, parametre, traiter)                                         \
  {unite, &GenreTableClasse, clC, F::ModifierChamp, champ, parametre, nullptr, {}, &OrdresClasse::traiter},         \
      {tableau, &GenreTableClasse, clC, F::ModifierChampTableau, champ, parametre, unite}
// Maps each order name to its form, field and handler. Plain fields go through ModifierProtege,
// the hour limits and shortened days through ModifierBorne, and most references have a handler of
// their own. The name, the GEP division and its name have no array form, so they are written out
// by hand instead of with the macro. The array order that resets constraints is a special case: it
// names its single order and also has a handler. As constinit, the table is ready before any
// dynamic initialisation runs.
constinit const TClasseOrdreGenre clOrdres[] = {
    {"TOrdreCreerClassesParDefaut", &GenreTableClasse, clC, F::ParDefaut, -1, nullptr, nullptr, {}, &OrdresClasse::CreerParDefaut},
    {"TOrdreCreerClasseSurModele", &GenreTableClasse, clC, F::CreerSurModele, -1, nullptr, nullptr, {},
     &OrdresClasse::CreerSurModele},
    {"TOrdreCreerClasse", &GenreTableClasse, clC, F::Creer, -1, nullptr, nullptr, clCreation, &OrdresClasse::CreerDeNom},
    {"TOrdreSupprimerClasse", &GenreTableClasse, clC, F::Unitaire, -1, nullptr, nullptr, {}, &OrdresClasse::Supprimer,
     clProprieteSuppression},
    {"TOrdreSupprimerTableauDeClasses", &GenreTableClasse, clC, F::Tableau, -1, nullptr, "TOrdreSupprimerClasse", {},
     nullptr, clGestion},
    {"TOrdreSupprimerToutesLesClasses", &GenreTableClasse, clC, F::SupprimerTout, -1, nullptr, nullptr, {},
     &OrdresClasse::SupprimerTout, clGestion},
    {"TOrdreModifierNomClasse", &GenreTableClasse, clC, F::ModifierChamp, clNom, "Nom", nullptr, {},
     &OrdresClasse::ModifierProtege},
    BV_CL_CHAMP("TOrdreModifierInfosClasse", "TOrdreModifierInfosTableauClasses", clInfos, "Infos", ModifierProtege),
    BV_CL_CHAMP("TOrdreModifierEffectifClasse", "TOrdreModifierEffectifTableauClasses", clEffectif, "Effectif", ModifierProtege),
    BV_CL_CHAMP("TOrdreModifierTravailEnDemiJourneeClasse", "TOrdreModifierTravailEnDemiJourneeTableauClasses",
                clDemiJournee, "TravailEnDemiJournee", ModifierProtege),
    BV_CL_CHAMP("TOrdreModifierMaxHeuresParJourClasse", "TOrdreModifierMaxHeuresParJourTableauClasses", clMaxJour,
                "MaxHeuresParJour", ModifierBorne),
    BV_CL_CHAMP("TOrdreModifierMaxHeuresMatinClasse", "TOrdreModifierMaxHeuresMatinTableauClasses", clMaxMatin,
                "MaxHeuresMatin", ModifierBorne),
    BV_CL_CHAMP("TOrdreModifierMaxHeuresApresMidiClasse", "TOrdreModifierMaxHeuresApresMidiTableauClasses",
                clMaxApresMidi, "MaxHeuresApresMidi", ModifierBorne),
    BV_CL_CHAMP("TOrdreModifierMaxMatinsTravaillesClasse", "TOrdreModifierMaxMatinsTravaillesTableauClasses",
                clMaxMatins, "MaxMatinsTravailles", ModifierProtege),
    BV_CL_CHAMP("TOrdreModifierMaxApresMidisTravaillesClasse", "TOrdreModifierMaxApresMidisTravaillesTableauClasses",
                clMaxApresMidis, "MaxApresMidisTravailles", ModifierProtege),
    {"TOrdreModifierCalendrierClasse", &GenreTableClasse, clC, F::ModifierChamp, clCalendrier, "NumeroCalendrier", nullptr,
     {}, &OrdresClasse::ModifierCalendrier},
    {"TOrdreModifierCalendrierTableauClasses", &GenreTableClasse, clC, F::ModifierChampTableau, clCalendrier,
     "NumeroCalendrier", "TOrdreModifierCalendrierClasse"},
    {"TOrdreModifierNiveauClasse", &GenreTableClasse, clC, F::ModifierChamp, clNiveau, "NumeroNiveau", nullptr, {},
     &OrdresClasse::ModifierNiveau,
     clProprieteRepercution},
    {"TOrdreModifierNiveauTableauClasses", &GenreTableClasse, clC, F::ModifierChampTableau, clNiveau, "NumeroNiveau",
     "TOrdreModifierNiveauClasse", {}, nullptr, clProprieteRepercution},
    BV_CL_CHAMP("TOrdreModifierProfPrincipalClasse", "TOrdreModifierProfPrincipalTableauClasses", clProf,
                "NumeroProfPrincipal", ModifierProfPrincipal),
    BV_CL_CHAMP("TOrdreModifierProfPrincipal2Classe", "TOrdreModifierProfPrincipal2TableauClasses", clProf2,
                "NumeroProfPrincipal2", ModifierProfPrincipal),
    {"TOrdreModifierDivisionGEPClasse", &GenreTableClasse, clC, F::ModifierChamp, clDivision, "NumeroDivisionGEP", nullptr,
     {}, &OrdresClasse::ModifierDivisionGEP},
    {"TOrdreModifierNomDivisionGEPClasse", &GenreTableClasse, clC, F::ModifierChamp, clNomDivision, "NomDivisionGEP",
     nullptr, {}, &OrdresClasse::ModifierProtege},
    BV_CL_CHAMP("TOrdreModifierEtablissementClasse", "TOrdreModifierEtablissementTableauClasses", clEtablissement,
                "NumeroEtablissement", ModifierEtablissement),
    BV_CL_CHAMP("TOrdreModifierJoursEcourtesMatinClasse", "TOrdreModifierJoursEcourtesMatinTableauClasses",
                clJoursMatin, "JoursEcourtesMatin", ModifierBorne),
    BV_CL_CHAMP("TOrdreModifierHeuresEcourteesMatinClasse", "TOrdreModifierHeuresEcourteesMatinTableauClasses",
                clHeuresMatin, "HeuresEcourteesMatin", ModifierBorne),
    BV_CL_CHAMP("TOrdreModifierJoursEcourtesApresMidiClasse", "TOrdreModifierJoursEcourtesApresMidiTableauClasses",
                clJoursApresMidi, "JoursEcourtesApresMidi", ModifierBorne),
    BV_CL_CHAMP("TOrdreModifierHeuresEcourteesApresMidiClasse",
                "TOrdreModifierHeuresEcourteesApresMidiTableauClasses", clHeuresApresMidi, "HeuresEcourteesApresMidi", ModifierBorne),
    {"TOrdreReInitialiserContraintesClasse", &GenreTableClasse, clC, F::Unitaire, -1, nullptr, nullptr, {},
     &OrdresClasse::ReinitialiserContraintes},
    {"TOrdreReInitialiserContraintesTableauClasses", &GenreTableClasse, clC, F::Tableau, -1, nullptr,
     "TOrdreReInitialiserContraintesClasse", {}, &OrdresClasse::ReinitialiserContraintesTableau},
    {"TOrdreTransformerClasseEnPartie", &GenreTableClasse, clC, F::Creer, -1, nullptr, nullptr, clTransformation,
     &OrdresClasse::TransformerEnPartie},
    BV_CL_CHAMP("TOrdreModifierJoursConcernesDemiPensionClasse", "TOrdreModifierJoursConcernesDemiPensionTableauClasses",
                clDemiPension, "JoursConcernesDemiPension", ModifierProtege),
    {"TOrdreAjouterOuRetirerJoursDansJoursConcernesDemiPensionClasse", &GenreTableClasse, clC, F::Unitaire, -1, nullptr,
     nullptr, {}, &OrdresClasse::AjouterOuRetirerJours, clProprietesJours},
    {"TOrdreAjouterOuRetirerJoursDansJoursConcernesDemiPensionTableauClasses", &GenreTableClasse, clC, F::Tableau, -1,
     nullptr, "TOrdreAjouterOuRetirerJoursDansJoursConcernesDemiPensionClasse", {}, nullptr, clProprietesJours},
};
#undef BV_CL_CHAMP

using BOA = BaseOrdreAbstrait;
// Maximum lengths of the three text parameters, the same constants as in clChamps, so an order
// does not accept a longer text than the field is described with.
constexpr std::uint32_t clLN = LongueurNomClasse, clLI = LongueurInfosClasse, clLD = LongueurNomDivisionGEP;
// Pairs the two orders of one field under a single parameter. The 0 means that the parameter has
// no text length, so text parameters are written out in full.
#define BV_CL_ABS(unite, tableau, parametre) \
  {unite, BOA::Unitaire, {{{parametre, 0}}}}, {tableau, BOA::Tableau, {{{parametre, 0}}}}
// A second description of orders, giving their abstract base and parameters rather than their
// handlers. Order and parameter names repeat those of clOrdres and its properties, so a renaming
// has to be made in both tables. An order without parameters, such as TOrdreCreerClassesParDefaut,
// stops after its base.
constexpr TOrdreAbstrait clAbstraits[] = {
    {"TOrdreCreerClassesParDefaut", BOA::Modal},
    {"TOrdreCreerClasseSurModele", BOA::Creation},
    {"TOrdreCreerClasse", BOA::Creation, {{{"Nom", clLN}}}},
    {"TOrdreSupprimerClasse", BOA::Unitaire, {{{"GestionParEleve", 0}, {"ForcerSiParDefaut", 0}}}},
    {"TOrdreSupprimerTableauDeClasses", BOA::Tableau, {{{"GestionParEleve", 0}}}},
    {"TOrdreSupprimerToutesLesClasses", BOA::Modal, {{{"GestionParEleve", 0}}}},
    {"TOrdreModifierNomClasse", BOA::Unitaire, {{{"Nom", clLN}}}},
    {"TOrdreModifierInfosClasse", BOA::Unitaire, {{{"Infos", clLI}}}},
    {"TOrdreModifierInfosTableauClasses", BOA::Tableau, {{{"Infos", clLI}}}},
    BV_CL_ABS("TOrdreModifierEffectifClasse", "TOrdreModifierEffectifTableauClasses", "Effectif"),
    BV_CL_ABS("TOrdreModifierTravailEnDemiJourneeClasse", "TOrdreModifierTravailEnDemiJourneeTableauClasses",
              "TravailEnDemiJournee"),
    BV_CL_ABS("TOrdreModifierMaxHeuresParJourClasse", "TOrdreModifierMaxHeuresParJourTableauClasses",
              "MaxHeuresParJour"),
    BV_CL_ABS("TOrdreModifierMaxHeuresMatinClasse", "TOrdreModifierMaxHeuresMatinTableauClasses", "MaxHeuresMatin"),
    BV_CL_ABS("TOrdreModifierMaxHeuresApresMidiClasse", "TOrdreModifierMaxHeuresApresMidiTableauClasses",
              "MaxHeuresApresMidi"),
    BV_CL_ABS("TOrdreModifierMaxMatinsTravaillesClasse", "TOrdreModifierMaxMatinsTravaillesTableauClasses",
              "MaxMatinsTravailles"),
    BV_CL_ABS("TOrdreModifierMaxApresMidisTravaillesClasse", "TOrdreModifierMaxApresMidisTravaillesTableauClasses",
              "MaxApresMidisTravailles"),
    BV_CL_ABS("TOrdreModifierCalendrierClasse", "TOrdreModifierCalendrierTableauClasses", "NumeroCalendrier"),
    {"TOrdreModifierNiveauClasse", BOA::Unitaire, {{{"NumeroNiveau", 0}, {"AvecRepercutionSurGroupe", 0}}}},
    {"TOrdreModifierNiveauTableauClasses", BOA::Tableau, {{{"NumeroNiveau", 0}, {"AvecRepercutionSurGroupe", 0}}}},
    BV_CL_ABS("TOrdreModifierProfPrincipalClasse", "TOrdreModifierProfPrincipalTableauClasses", "NumeroProfPrincipal"),
    BV_CL_ABS("TOrdreModifierProfPrincipal2Classe", "TOrdreModifierProfPrincipal2TableauClasses",
              "NumeroProfPrincipal2"),
    {"TOrdreModifierDivisionGEPClasse", BOA::Unitaire, {{{"NumeroDivisionGEP", 0}}}},
    {"TOrdreModifierNomDivisionGEPClasse", BOA::Unitaire, {{{"NomDivisionGEP", clLD}}}},
    BV_CL_ABS("TOrdreModifierEtablissementClasse", "TOrdreModifierEtablissementTableauClasses", "NumeroEtablissement"),
    BV_CL_ABS("TOrdreModifierJoursEcourtesMatinClasse", "TOrdreModifierJoursEcourtesMatinTableauClasses",
              "JoursEcourtesMatin"),
    BV_CL_ABS("TOrdreModifierHeuresEcourteesMatinClasse", "TOrdreModifierHeuresEcourteesMatinTableauClasses",
              "HeuresEcourteesMatin"),
    BV_CL_ABS("TOrdreModifierJoursEcourtesApresMidiClasse", "TOrdreModifierJoursEcourtesApresMidiTableauClasses",
              "JoursEcourtesApresMidi"),
    BV_CL_ABS("TOrdreModifierHeuresEcourteesApresMidiClasse", "TOrdreModifierHeuresEcourteesApresMidiTableauClasses",
              "HeuresEcourteesApresMidi"),
    {"TOrdreReInitialiserContraintesTableauClasses", BOA::Tableau},
    {"TOrdreTransformerClasseEnPartie", BOA::Creation, {{{"NumeroClasse", 0}, {"NumeroPartition", 0}}}},
    BV_CL_ABS("TOrdreModifierJoursConcernesDemiPensionClasse", "TOrdreModifierJoursConcernesDemiPensionTableauClasses",
              "JoursConcernesDemiPension"),
    {"TOrdreAjouterOuRetirerJoursDansJoursConcernesDemiPensionClasse", BOA::Unitaire,
     {{{"JoursConcernesDemiPension", 0}, {"Ajout", 0}}}},
    {"TOrdreAjouterOuRetirerJoursDansJoursConcernesDemiPensionTableauClasses", BOA::Tableau,
     {{{"JoursConcernesDemiPension", 0}, {"Ajout", 0}}}},
};
#undef BV_CL_ABS

}  // namespace

// The span refers to a constant array with static storage, so it stays valid for the whole run and
// the caller has nothing to free.
std::span<const TOrdreAbstrait> OrdresAbstraitsClasses() { return clAbstraits; }

// Gathers the tables and functions above into the description the generic table code works from.
// It refers to the arrays instead of copying them, hence their static storage. The hooks mark the
// life of a table: CablerRessourcesClasses once it is declared, ApresLectureClasse after a read,
// where older layouts are completed, clApresChangement after a change, and AvantFusionClasses
// before FusionnerClasse during a merge.
constinit const TGenreTable GenreTableClasse{
    .Nom = "CLASSE",
    .ClasseTable = "TNetClasse",
    .Module = ModuleClasse,
    .TailleMemoire = sizeof(TCl),
    .TailleReseau = TailleReseauClasse,
    .Champs = clChamps,
    .Index = clIndex,
    .Verificateurs = clVerificateurs,
    .Feminin = true,
    .Dump = clDump,
    .Anciennes = clAnciennes,
    .Ordres = clOrdres,
    .InitialiserModele = &clInitialiserModele,
    .ApresDeclaration = &CablerRessourcesClasses,
    .ApresLecture = &ApresLectureClasse,
    .ApresChangement = &clApresChangement,
    .Fusionner = &FusionnerClasse,
    .AvantFusion = &AvantFusionClasses,
    .DefautsALaCreation = true,
};

// Registration is an explicit call rather than the effect of a static object, so it has to run
// before the "CLASSE" kind is looked up by name. Its result is not used.
void InitialiserClasses() { (void)EnregistrerGenre(GenreTableClasse); }

}  // namespace brevanor
