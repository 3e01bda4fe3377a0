// The group kind ("GROUPE"): its fields, indexes, older layouts, checks, dump items and the
// rows of its orders (their own Traiter in GroupesOrdres.cpp).
#include "model/reference/classparts/Groupes.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <string>

#include "model/courses/CablageClasses.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetBase.h"

namespace brevanor {

// Defined with the accessors and the orders.
TResultat* ApresLectureGroupe(TNetGenre* table, std::uint32_t numero);
TResultat* FusionnerGroupe(TNetGenre* table, void* source, TNetParametresFusion* parametres);
void CompleterGroupeAvant1101(void* memoire);
TResultat* GroupesCreerParDefaut(TOrdreDBReseauModal* o);
TResultat* GroupesCreer(TOrdreDBReseauModal* o);
TResultat* GroupesSupprimer(TOrdreDBReseauModal* o);
TResultat* GroupesSupprimerTout(TOrdreDBReseauModal* o);
TResultat* GroupesRefuserVide(TOrdreDBReseauModal* o);
TResultat* GroupesModifierGroupeGEP(TOrdreDBReseauModal* o);
TResultat* GroupesModifierContrat(TOrdreDBReseauModal* o);
TResultat* GroupesMettreAJourContrat(TOrdreDBReseauModal* o);
TResultat* GroupesMettreAJourContratDeClasse(TOrdreDBReseauModal* o);
TResultat* GroupesIdentifier(TOrdreDBReseauModal* o);
// The verifier rows use this two-parameter form, which judges the group the table's cursor stands
// on and leaves the article pointer unread; the work itself is done by an overload that takes a
// group number.
bool GroupesContratConformeCorrect(TNetGenre* table, const void* article);
bool GroupesContratExisteCorrect(TNetGenre* table, const void* article);
void GroupesCorrigerContrat(TNetGenre* table, std::uint32_t numero);

namespace {

using TGr = TypeGroupe;

// These values are ranks in grChamps, in the offset arrays of the older layouts and in the rows
// below that name a field, so a new field takes the same rank in all of them, before
// grNombreChamps. An array given too few entries still compiles, its tail filled with default
// values.
enum : std::uint8_t {
  grIdent,
  grNom,
  grEffectif,
  grRepartition,
  grNiveau,
  grGEP,
  grNomGEP,
  grExtrait,
  grContrat,
  grMORVANE,
  grClasse,
  grConserve,
  grDomaine,
  grAbsorbe,
  grFormeLue,
  grNombreChamps
};

// After the place in TypeGroupe comes the offset in the network record. A text of 16 takes 20
// bytes there: Nom runs from 4 to 24, NomGroupeGEP from 40 to 60 and NomMORVANE from 64 to 84,
// which is TailleReseauGroupe. Fields marked SansReseau are held in memory and count for nothing
// in that size.
constexpr std::array<TChampGenre, grNombreChamps> grChamps{
    ChampEntier("Ident", offsetof(TGr, Ident), 0),
    ChampTexte("Nom", offsetof(TGr, Nom), 4, LongueurNomGroupe),
    ChampEntier("Effectif", offsetof(TGr, Effectif), 24),
    ChampEntier("CreeParRepartition", offsetof(TGr, CreeParRepartition), 28, 1),
    ChampReference("NumeroNiveau", offsetof(TGr, Niveau), 32, "NIVEAU", "Niveau inexistant", 35),
    ChampReference("NumeroGroupeGEP", offsetof(TGr, GroupeGEP), 36, "GROUPEGEP", "Groupe GEP Inexistant", 83),
    ChampTexte("NomGroupeGEP", offsetof(TGr, NomGroupeGEP), 40, LongueurNomGroupe),
    ChampEntier("EstExtrait", offsetof(TGr, EstExtrait), SansReseau, 1),
    ChampReference("NumeroContrat", offsetof(TGr, Contrat), 60, "CONTRAT", "Contrat inexistant", 97),
    ChampTexte("NomMORVANE", offsetof(TGr, NomMORVANE), 64, LongueurNomGroupe),
    ChampReference("NumeroClasse", offsetof(TGr, Classe), SansReseau, "CLASSE", "Classe inexistante", 11),
    ChampReference("GroupeConserve", offsetof(TGr, GroupeConserve), SansReseau, "GROUPE", "Groupe inexistant", 11),
    ChampSemaines("DomaineIdentification", offsetof(TGr, DomaineIdentification), SansReseau),
    ChampReference("GroupeAbsorbe", offsetof(TGr, GroupeAbsorbe), SansReseau, "GROUPE", "Groupe inexistant", 11),
    ChampEntier("FormeLue", offsetof(TGr, FormeLue), SansReseau),
};

// ChercherParNom searches this index with a record in which just Nom is filled, so the key has to
// stay the name alone.
constexpr std::array<std::uint8_t, 1> grCle3{grNom};
constexpr std::array<std::uint8_t, 2> grCle4{grExtrait, grNom};
// EstExtrait is sorted downwards, so groups holding 1 come before those holding 0, and names go
// upwards inside each part: (1, A), (1, C), (0, B).
constexpr std::array<std::uint8_t, 2> grSens4{SensDecroissant, SensCroissant};
constexpr std::array<std::uint8_t, 1> grCle5{grGEP};
constexpr std::array grIndex{TIndexGenre{3, grCle3, true}, TIndexGenre{4, grCle4, false, grSens4},
                             TIndexGenre{5, grCle5, false}};

// Older layouts: before 11.0.1 the record ends after NomGroupeGEP (60 bytes; the contract is
// then the empty one, set once the record is read), before 14.00 after the contract (64).
constexpr std::array<std::int32_t, grNombreChamps> grDecalages1101{0,  4,  24, 28, 32, 36, 40, -1,
                                                                   -1, -1, -1, -1, -1, -1, -1};
// An offset of -1 marks a field this layout does not hold. The contract sits at 60 and its 4 bytes
// end the record at 64, so NomMORVANE has no place yet.
constexpr std::array<std::int32_t, grNombreChamps> grDecalages1400{0,  4,  24, 28, 32, 36, 40, -1,
                                                                   60, -1, -1, -1, -1, -1, -1};
// The first layout needs a Completer because it lacks the contract: the hook leaves a mark in
// FormeLue, which ApresLectureGroupe later replaces by the contract. The second layout already
// carries its contract and needs no such step.
constexpr std::array grAnciennes{
    TFormeAncienne{.VersionBorne = 1100, .TailleReseau = 60, .Decalages = grDecalages1101, .ReleaseBorne = 1,
                   .Completer = &CompleterGroupeAvant1101},
    TFormeAncienne{.VersionBorne = 1400, .TailleReseau = 64, .Decalages = grDecalages1400},
};

// A head count of 0 prints as a dash, the same text EffectifTexte gives; 24 prints as 24.
std::string grTexteEffectif(std::uint32_t v) { return v == 0 ? "-" : std::to_string(v); }
std::string grTexteVraiFaux(std::uint32_t v) { return v != 0 ? "vrai" : "faux"; }
// Fields without a row, such as NomMORVANE and the working fields of the orders, stay out of the
// dump. Where a Texte function is given, it turns the stored value into the printed word.
constexpr std::array grDump{
    TElementDump{"Nom = '%s';", grNom},
    TElementDump{.Format = "Effectif = %s;", .Champ = grEffectif, .Texte = &grTexteEffectif},
    TElementDump{.Format = "QuotiteService = %s;", .Champ = grRepartition, .Texte = &MotBooleenDump},
    TElementDump{"Niveau = %d;", grNiveau},
    TElementDump{"GroupeGEP = %d;", grGEP},
    TElementDump{"NomGroupeGEP = '%s;'", grNomGEP},
    TElementDump{.Format = "EstExtrait = %s;", .Champ = grExtrait, .Texte = &grTexteVraiFaux},
    TElementDump{"Contrat = %d;", grContrat},
};

constexpr const char* grCorrectionContrat = "Correction NumeroContrat pour le Groupe ";
// The level and GEP group rows name an order class for their correction, and that name has to
// match a row of grOrdres. The two contract rows bring their own test and correction instead: both
// go through GroupesCorrigerContrat, which works the contract out again from the component
// classes, so a contract that does not exist and one that does not conform are treated alike.
constexpr std::array grVerificateurs{
    TVerificateurGenre{.Champ = grNiveau, .ClasseCorrection = "TOrdreModifierNiveauGroupe",
                       .Entete = "NumeroNiveau incorrect pour le Groupe ",
                       .TexteCorrection = "Affectation niveau par defaut pour le Groupe "},
    TVerificateurGenre{.Champ = grGEP, .ClasseCorrection = "TOrdreModifierGroupeGEPGroupe",
                       .Entete = "NumeroGroupeGEP incorrect pour le Groupe ",
                       .TexteCorrection = "Affectation groupeGEP par défuat pour le Groupe "},
    TVerificateurGenre{.Champ = grContrat, .Correct = &GroupesContratConformeCorrect,
                       .Entete = "NumeroContrat incorrect vis à vis des composants du groupe ",
                       .Corriger = &GroupesCorrigerContrat, .TexteCorrection = grCorrectionContrat},
    TVerificateurGenre{.Champ = grContrat, .Correct = &GroupesContratExisteCorrect,
                       .Entete = "NumeroContrat incorrect pour le Groupe ", .Corriger = &GroupesCorrigerContrat,
                       .TexteCorrection = grCorrectionContrat},
};

// The record is built in a typed local and then copied as raw bytes, because modele is an untyped
// buffer; it must have room for sizeof(TGr) bytes, the TailleMemoire of the kind. Without an order
// the base is null and the default contract comes out as 0.
void grInitialiserModele(TOrdreDBReseauModal* ordre, void* modele) {
  TGr g;
  TAccesGroupes::InitialiserArticle(ordre != nullptr ? ordre->Base() : nullptr, g);
  std::memcpy(modele, &g, sizeof g);
}

// The rank in these creation lists is the parameter number the procedures use: CreerGroupe sets
// the name as parameter 0.
constexpr std::array<std::uint8_t, 1> grCreation{grNom};
constexpr std::array<std::uint8_t, 1> grCreationClasse{grClasse};
// IdentifierGroupes fills these by rank: 0 the kept group, 1 the weeks, 2 the absorbed group.
// Reordering the list without changing that procedure would put values into the wrong fields.
constexpr std::array<std::uint8_t, 3> grCreationIdentifier{grConserve, grDomaine, grAbsorbe};

using F = FormeOrdre;
constexpr std::span<const TChampGenre> grC{grChamps};
// The rows point at the table and the table points back at the rows. The address is all that is
// needed here, so the extern declaration of the header is enough, and both objects are constant
// initialised, ready before any dynamic initialisation runs.
constexpr const TGenreTable* grG = &GenreTableGroupe;
// The procedures and grVerificateurs name their orders by the strings of the first column, so a
// renamed class must be changed there too. A field rank of -1 goes with rows that do not target
// one field. The array rows on a field name the unit order applied to one group, and the function
// at the end of a row, where present, is the group's own processing.
constinit const TClasseOrdreGenre grOrdres[] = {
    {"TOrdreCreerGroupesParDefaut", grG, grC, F::ParDefaut, -1, nullptr, nullptr, {}, &GroupesCreerParDefaut},
    {"TOrdreCreerGroupeSurModele", grG, grC, F::CreerSurModele},
    {"TOrdreCreerGroupe", grG, grC, F::Creer, -1, nullptr, nullptr, grCreation, &GroupesCreer},
    {"TOrdreSupprimerGroupe", grG, grC, F::Supprimer, -1, nullptr, nullptr, {}, &GroupesSupprimer},
    {"TOrdreSupprimerTableauDeGroupes", grG, grC, F::SupprimerTableau, -1, nullptr, "TOrdreSupprimerGroupe"},
    {"TOrdreSupprimerTousLesGroupes", grG, grC, F::SupprimerTout, -1, nullptr, nullptr, {}, &GroupesSupprimerTout},
    {"TOrdreModifierNomGroupe", grG, grC, F::ModifierChamp, grNom, "Nom", nullptr, {}, &GroupesRefuserVide},
    {"TOrdreModifierEffectifGroupe", grG, grC, F::ModifierChamp, grEffectif, "Effectif", nullptr, {},
     &GroupesRefuserVide},
    {"TOrdreModifierEffectifTableauGroupes", grG, grC, F::ModifierChampTableau, grEffectif, "Effectif",
     "TOrdreModifierEffectifGroupe"},
    {"TOrdreModifierCreeParRepartitionGroupe", grG, grC, F::ModifierChamp, grRepartition, "CreeParRepartition", nullptr,
     {}, &GroupesRefuserVide},
    {"TOrdreModifierNiveauGroupe", grG, grC, F::ModifierChamp, grNiveau, "NumeroNiveau"},
    {"TOrdreModifierNiveauTableauGroupes", grG, grC, F::ModifierChampTableau, grNiveau, "NumeroNiveau",
     "TOrdreModifierNiveauGroupe"},
    {"TOrdreModifierGroupeGEPGroupe", grG, grC, F::ModifierChamp, grGEP, "NumeroGroupeGEP", nullptr, {},
     &GroupesModifierGroupeGEP},
    {"TOrdreModifierNomGroupeGEPGroupe", grG, grC, F::ModifierChamp, grNomGEP, "NomGroupeGEP", nullptr, {},
     &GroupesRefuserVide},
    {"TOrdreModifierNomMORVANEGroupe", grG, grC, F::ModifierChamp, grMORVANE, "NomMORVANE", nullptr, {},
     &GroupesRefuserVide},
    {"TOrdreModifierContratGroupe", grG, grC, F::ModifierChamp, grContrat, "NumeroContrat", nullptr, {},
     &GroupesModifierContrat},
    {"TOrdreModifierContratTableauGroupes", grG, grC, F::ModifierChampTableau, grContrat, "NumeroContrat",
     "TOrdreModifierContratGroupe"},
    {"TOrdreMettreAJourContratGroupeSiNecessaire", grG, grC, F::Unitaire, -1, nullptr, nullptr, {},
     &GroupesMettreAJourContrat},
    {"TOrdreMettreAJourContratTableauGroupesSiNecessaire", grG, grC, F::Tableau, -1, nullptr,
     "TOrdreMettreAJourContratGroupeSiNecessaire"},
    {"TOrdreMettreAJourContratGroupeDeClasse", grG, grC, F::Table, -1, nullptr, nullptr, grCreationClasse,
     &GroupesMettreAJourContratDeClasse},
    {"TOrdreIdentifierGroupes", grG, grC, F::Table, -1, nullptr, nullptr, grCreationIdentifier, &GroupesIdentifier},
};

}  // namespace

// TailleMemoire follows TypeGroupe by itself, while TailleReseau is the fixed 84, so a network
// field added to grChamps needs that constant raised as well. ApresLecture finishes what the
// Completer of the oldest layout merely marks.
constinit const TGenreTable GenreTableGroupe{
    .Nom = "GROUPE",
    .ClasseTable = "TNetGroupe",
    .Module = ModuleGroupe,
    .TailleMemoire = sizeof(TGr),
    .TailleReseau = TailleReseauGroupe,
    .Champs = grChamps,
    .Index = grIndex,
    .Verificateurs = grVerificateurs,
    .Dump = grDump,
    .Anciennes = grAnciennes,
    .Ordres = grOrdres,
    .InitialiserModele = &grInitialiserModele,
    .ApresDeclaration = &CablerRessourcesClasses,
    .ApresLecture = &ApresLectureGroupe,
    .Fusionner = &FusionnerGroupe,
    .DefautsALaCreation = true,
};

void InitialiserGroupes() { (void)EnregistrerGenre(GenreTableGroupe); }

}  // namespace brevanor
