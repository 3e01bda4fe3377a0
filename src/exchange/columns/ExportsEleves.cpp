/*
 * Writes one row per extracted student, with the columns described by a single table of keys,
 * widths, headings and reading functions. Debut collects the students' record numbers, then each
 * call to Suivant takes the next one and loads the student, the options of two years and up to two
 * guardians into the object's fields before it calls Remplir. The reading functions take their
 * values from those fields and turn a missing reference into an empty text, so a cell depends on
 * what Suivant has just loaded. Fin must follow Debut, because the base's positions are pushed by
 * one and popped by the other.
 */
#include "exchange/columns/ExportsEleves.h"

#include "core/objects/Traduction.h"
#include "model/administration/Civilites.h"
#include "model/administration/ListesLibellees.h"
#include "model/administration/Regimes.h"
#include "model/administration/Villes.h"
#include "model/courses/Mef.h"
#include "model/establishment/RelationsMatiereEleve.h"
#include "model/orders/Genres.h"
#include "model/people/Pays.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/Matieres.h"
#include "model/settings/Reglages.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

namespace {

// Headings that have no entry under a plain text key: the table passes them as the second member
// of a label, after a null key. Each pairs its own identifier with the French text.
constexpr TChaineDeRessource RS_ClassePrecedente{"ExportsEleves_RS_ClassePrecedente", "Classe préc."};
constexpr TChaineDeRessource RS_FormationPrecedente{"ExportsEleves_RS_FormationPrecedente", "Formation préc."};
constexpr TChaineDeRessource RS_RedoublantPrecedente{"ExportsEleves_RS_RedoublantPrecedente", "Redoubl. année précéd."};
constexpr TChaineDeRessource RS_RegimePrecedente{"ExportsEleves_RS_RegimePrecedente", "Régime année préc."};
// The %0:d takes the rank that the option macros pass beside the address of the text, so one text
// serves twelve columns: with 3 it reads "Option 3".
constexpr TChaineDeRessource RS_Option{"ExportsEleves_RS_Option", "Option %0:d"};
constexpr TChaineDeRessource RS_OptionCourt{"ExportsEleves_RS_OptionCourt", "Opt. %0:d"};
constexpr TChaineDeRessource RS_OptionPrecedente{"ExportsEleves_RS_OptionPrecedente", "Option %0:d Préc."};
constexpr TChaineDeRessource RS_ProvenanceLibelle{"ExportsEleves_RS_ProvenanceLibelle", "Prov. (Libellé)"};
constexpr TChaineDeRessource RS_ProvenanceCode{"ExportsEleves_RS_ProvenanceCode", "Prov. (Code)"};
constexpr TChaineDeRessource RS_DateSortie{"ExportsEleves_RS_DateSortie", "Date Sortie Etab"};
constexpr TChaineDeRessource RS_MotifSortieLibelle{"ExportsEleves_RS_MotifSortieLibelle", "Motif Sortie (Libellé)"};
constexpr TChaineDeRessource RS_MotifSortieCode{"ExportsEleves_RS_MotifSortieCode", "Motif Sortie (Code)"};
constexpr TChaineDeRessource RS_RegimeSortieCode{"ExportsEleves_RS_RegimeSortieCode", "Code Rég. sortie"};
constexpr TChaineDeRessource RS_RegimeSortieDescription{"ExportsEleves_RS_RegimeSortieDescription", "Desc. Rég. sortie"};
constexpr TChaineDeRessource RS_RegimeSortieCodePrecedente{"ExportsEleves_RS_RegimeSortieCodePrecedente",
                                                           "Code Rég. sort. préc."};
constexpr TChaineDeRessource RS_RegimeSortieDescriptionPrecedente{"ExportsEleves_RS_RegimeSortieDescriptionPrecedente",
                                                                  "Desc. Rég. sort. préc."};
constexpr TChaineDeRessource RS_StatutLibelle{"ExportsEleves_RS_StatutLibelle", "Statut (Libellé)"};
constexpr TChaineDeRessource RS_StatutCode{"ExportsEleves_RS_StatutCode", "Statut (Code)"};
constexpr TChaineDeRessource RS_StatutLibellePrecedente{"ExportsEleves_RS_StatutLibellePrecedente",
                                                        "Statut préc. (Libellé)"};
constexpr TChaineDeRessource RS_StatutCodePrecedente{"ExportsEleves_RS_StatutCodePrecedente", "Statut préc. (Code)"};
constexpr TChaineDeRessource RS_AdhesionTransport{"ExportsEleves_RS_AdhesionTransport", "Adhés. Transp."};
constexpr TChaineDeRessource RS_DebutScolarite{"ExportsEleves_RS_DebutScolarite", "Date début scol."};
constexpr TChaineDeRessource RS_FinScolarite{"ExportsEleves_RS_FinScolarite", "Date fin scol."};
constexpr TChaineDeRessource RS_DebutScolaritePrecedente{"ExportsEleves_RS_DebutScolaritePrecedente",
                                                         "Date début scol. préc."};
constexpr TChaineDeRessource RS_FinScolaritePrecedente{"ExportsEleves_RS_FinScolaritePrecedente",
                                                       "Date fin scol. préc."};
// BV_RESPONSABLE builds these names by pasting the guardian's digit after the final R, so each R1
// text needs an R2 twin of the same spelling or the second expansion does not compile.
constexpr TChaineDeRessource RS_AdressePriveeR1{"ExportsEleves_RS_AdressePriveeR1", "Adr. Priv. (R1)"};
constexpr TChaineDeRessource RS_LienParenteR1{"ExportsEleves_RS_LienParenteR1", "Lien parente (Libelle R1)"};
constexpr TChaineDeRessource RS_CodeLienParenteR1{"ExportsEleves_RS_CodeLienParenteR1", "Lien parenté (Code R1)"};
constexpr TChaineDeRessource RS_SituationR1{"ExportsEleves_RS_SituationR1", "Situat. (Libelle R1)"};
constexpr TChaineDeRessource RS_CodeSituationR1{"ExportsEleves_RS_CodeSituationR1", "Situation (Code R1)"};
constexpr TChaineDeRessource RS_ProfessionR1{"ExportsEleves_RS_ProfessionR1", "Profess. (Libelle R1)"};
constexpr TChaineDeRessource RS_CodeProfessionR1{"ExportsEleves_RS_CodeProfessionR1", "Profess. (Code R1)"};
constexpr TChaineDeRessource RS_AdressePriveeR2{"ExportsEleves_RS_AdressePriveeR2", "Adr. Priv. (R2)"};
constexpr TChaineDeRessource RS_LienParenteR2{"ExportsEleves_RS_LienParenteR2", "Lien parente (Libelle R2)"};
constexpr TChaineDeRessource RS_CodeLienParenteR2{"ExportsEleves_RS_CodeLienParenteR2", "Lien parenté (Code R2)"};
constexpr TChaineDeRessource RS_SituationR2{"ExportsEleves_RS_SituationR2", "Situat. (Libelle R2)"};
constexpr TChaineDeRessource RS_CodeSituationR2{"ExportsEleves_RS_CodeSituationR2", "Situation (Code R2)"};
constexpr TChaineDeRessource RS_ProfessionR2{"ExportsEleves_RS_ProfessionR2", "Profess. (Libelle R2)"};
constexpr TChaineDeRessource RS_CodeProfessionR2{"ExportsEleves_RS_CodeProfessionR2", "Profess. (Code R2)"};

using E = TExportEnColonnesEleve;
using CE = TColonneExport<E>;
using TI = TypeInfosScolarite;
using TR = TypeResponsable;

// Shared by the columns that depend on the previous year alone. Columns that combine it with
// another name spell it out in their own literal, as in "GestionPermanence+AnneePrecedente", so a
// change here has to be carried into those literals too.
constexpr const char* Precedente = "AnneePrecedente";

// Two spellings of a flag, and each column keeps its own: the SMS and private address columns use
// OUI and NON, while repeating, transport and summons use 1 and 0. A value other than zero counts
// as set, so 2 gives "OUI" or "1".
std::string elevesOuiNon(std::uint8_t valeur) { return valeur != 0 ? "OUI" : "NON"; }
std::string elevesUnZero(std::uint8_t valeur) { return valeur != 0 ? "1" : "0"; }

// An article of a labelled list: its label, or its code; empty for none.
std::string elevesLibelle(const TGenreTable& genre, TNetBase* base, std::uint32_t n) {
  // Zero means that no article is chosen and is answered here without a lookup, which lets the
  // callers pass a reference straight from a record.
  return n == 0 ? std::string() : TListeLibellee::GetLibelle(genre, base, n);
}
std::string elevesCode(const TGenreTable& genre, TNetBase* base, std::uint32_t n) {
  return n == 0 ? std::string() : TListeLibellee::GetCodeGEP(genre, base, n);
}

// The member is a template argument, so each text column gets a plain function whose address fits
// in the table. Taking the member's address hands LireTexteCourt the field with its declared type
// instead of a copy.
template <auto membre>
std::string elevesTexte(E& e) {
  return LireTexteCourt(&(e.Article.*membre));
}
// Index 0 holds the current school year and index 1 the previous one. The index is not checked, so
// a column may be instantiated with these two values and no other.
template <std::uint8_t annee>
const TI& elevesAnnee(const E& e) {
  return e.Article.InfosScolarite[annee];
}
template <std::uint8_t annee>
std::string elevesFormation(E& e) {
  // The same function serves both formation columns: with 0 it reads this year's MEF and with 1
  // last year's. A student without one gets an empty cell, and TMEF is not asked.
  const std::uint32_t mef = elevesAnnee<annee>(e).MEF;
  return mef == 0 ? std::string() : TMEF::GetLibelleLong(e.Base, mef);
}
template <std::uint8_t annee>
std::string elevesRedoublant(E& e) {
  return elevesUnZero(elevesAnnee<annee>(e).Redoublant);
}
template <std::uint8_t annee>
std::string elevesRegime(E& e) {
  // No test for zero is needed here, since elevesLibelle already returns an empty text for it; the
  // two status functions below rely on the same rule.
  return elevesLibelle(GenreRegime, e.Base, elevesAnnee<annee>(e).Regime);
}
template <std::uint8_t annee>
std::string elevesRegimeSortieCode(E& e) {
  const std::uint32_t r = elevesAnnee<annee>(e).RegimeSortie;
  // The exit regime has its own class instead of being a labelled list, so the zero test that
  // elevesCode would have made is repeated here and in the description.
  return r == 0 ? std::string() : TRegimeSortie::GetCode(e.Base, r);
}
template <std::uint8_t annee>
std::string elevesRegimeSortieDescription(E& e) {
  const std::uint32_t r = elevesAnnee<annee>(e).RegimeSortie;
  return r == 0 ? std::string() : TRegimeSortie::GetDescription(e.Base, r);
}
template <std::uint8_t annee>
std::string elevesStatut(E& e) {
  return elevesLibelle(GenreStatutEleve, e.Base, elevesAnnee<annee>(e).StatutEleve);
}
template <std::uint8_t annee>
std::string elevesCodeStatut(E& e) {
  return elevesCode(GenreStatutEleve, e.Base, elevesAnnee<annee>(e).StatutEleve);
}
// The schooling of the year: a date not set is the school year's first (last) day for the
// current year, and empty for the previous one.
template <std::uint8_t annee, double TI::*date, double& (TypeInfosBase::*bord)()>
std::string elevesScolarite(E& e) {
  // Works on a copy, so the default put in below goes to the cell and leaves the student's record
  // as it was.
  double jour = elevesAnnee<annee>(e).*date;
  // For the year 1 columns this test fails whatever the date, so the bord they pass is never
  // called. Example: a start date of 0 becomes DebutAnnee() in DATEDEBUTSCOLARITE but stays 0 in
  // DATEDEBUTSCOLARITEPRECEDENTE.
  if (jour == 0 && annee == 0 && e.Base != nullptr && e.Base->Contexte() != nullptr) {
    // The bounds are looked up under the number of this base in its context. If nothing is found,
    // the date stays 0 and is written as a date not set.
    if (TypeInfosBase* infos = InfosBases(*e.Base->Contexte(), e.Base->GetNumero())) jour = (infos->*bord)();
  }
  return TexteDateExport(jour);
}
// The year and rank become part of the type, because a table entry holds a function that receives
// the export and nothing else.
template <std::uint8_t annee, std::int32_t rang>
std::string elevesOption(E& e) {
  return e.TexteOption(annee, rang);
}

// The guardian columns: empty while the row has no such guardian.
template <int r>
const E::TResponsableLigne* responsable(const E& e) {
  // Guardians are numbered from 1 in the columns and from 0 in the array, so r must be 1 or 2:
  // guardian 2 is read from ResponsablesLigne[1].
  const E::TResponsableLigne& l = e.ResponsablesLigne[r - 1];
  // Trouve has to be tested before Article is used, as the article of an absent guardian may still
  // hold the values of an earlier student. Going through this function applies that test to every
  // guardian column.
  return l.Trouve ? &l : nullptr;
}
// The guardian's counterpart of elevesTexte: the same reading of a text member, with the null test
// added.
template <int r, auto membre>
std::string responsableTexte(E& e) {
  const auto* l = responsable<r>(e);
  return l != nullptr ? LireTexteCourt(&(l->Article.*membre)) : std::string();
}
template <int r, std::uint8_t TR::*membre>
std::string responsableOuiNon(E& e) {
  const auto* l = responsable<r>(e);
  return l != nullptr ? elevesOuiNon(l->Article.*membre) : std::string();
}
template <int r>
std::string responsableCivilite(E& e) {
  const auto* l = responsable<r>(e);
  std::string texte;
  // A missing guardian or a civility of 0 skips the read and leaves texte as it was created,
  // empty. The result of the read is dropped, as the cell has no other text to offer.
  if (l != nullptr && l->Article.Civilite != 0)
    (void)LireTexteChampGenre(TableCivilite(e.Base), l->Article.Civilite, "Libelle", texte);
  return texte;
}
template <int r>
std::string responsableVille(E& e) {
  const auto* l = responsable<r>(e);
  // Both conditions must hold before the town is looked up: the guardian was read, and the town
  // reference is not 0. The country below follows the same pattern.
  return l != nullptr && l->Article.Ville != 0 ? TVille::GetLibelle(e.Base, l->Article.Ville) : std::string();
}
template <int r>
std::string responsablePays(E& e) {
  const auto* l = responsable<r>(e);
  return l != nullptr && l->Article.Pays != 0 ? TPays::GetNom(e.Base, l->Article.Pays) : std::string();
}
// The summons flag belongs to the link between student and guardian, so it comes from Responsables
// and not from the guardian's article. The guardian is tested first, so that an absent one gives
// an empty cell where "0" would mean a guardian who is not summoned.
template <int r>
std::string responsableConvoque(E& e) {
  if (responsable<r>(e) == nullptr) return {};
  return elevesUnZero(r == 1 ? e.Responsables.Responsable1Convoque : e.Responsables.Responsable2Convoque);
}
// The relationship is also held by the student's link, with one field per guardian. This returns
// the bare number, so callers must check that the guardian is there.
template <int r>
std::uint32_t responsableLien(const E& e) {
  return r == 1 ? e.Responsables.LienParente1 : e.Responsables.LienParente2;
}
template <int r>
std::string responsableLienLibelle(E& e) {
  // The guardian is checked even though the link number is at hand: when the article could not be
  // read, the relationship stays empty like the other columns of that guardian.
  return responsable<r>(e) == nullptr ? std::string() : elevesLibelle(GenreLienParente, e.Base, responsableLien<r>(e));
}
template <int r>
std::string responsableLienCode(E& e) {
  return responsable<r>(e) == nullptr ? std::string() : elevesCode(GenreLienParente, e.Base, responsableLien<r>(e));
}
// One function for two columns: code chooses at compile time between the article's code (true) and
// its label (false). A situation of 0 gives an empty text in both cases.
template <int r, bool code>
std::string responsableSituation(E& e) {
  const auto* l = responsable<r>(e);
  if (l == nullptr) return {};
  return code ? elevesCode(GenreSituation, e.Base, l->Article.Situation)
              : elevesLibelle(GenreSituation, e.Base, l->Article.Situation);
}
// Built like the situation, on the professions' list: PROFESSIONR1 uses <1, false> and
// CODEPROFESSIONR1 uses <1, true>.
template <int r, bool code>
std::string responsableProfession(E& e) {
  const auto* l = responsable<r>(e);
  if (l == nullptr) return {};
  return code ? elevesCode(GenreProfession, e.Base, l->Article.Profession)
              : elevesLibelle(GenreProfession, e.Base, l->Article.Profession);
}

// N must be a literal number, as it is both turned into text and used as a template argument.
// BV_OPTION(3) gives the key "OPTION3", the text "OPT 3", the heading argument 3 and the function
// elevesOption<0, 3>.
#define BV_OPTION(N)                                                                                         \
  CE {                                                                                                       \
    "OPTION" #N, 30, {nullptr, &RS_Option, N}, {nullptr, &RS_OptionCourt, N}, "OPT " #N, nullptr,            \
        &elevesOption<0, N>                                                                                  \
  }
// The same for the previous year, which is the 1 given to elevesOption. Label and head share one
// text here, and the key ends in PREC to stay distinct: BV_OPTION_PRECEDENTE(3) gives
// "OPTION3PREC".
#define BV_OPTION_PRECEDENTE(N)                                                                              \
  CE {                                                                                                       \
    "OPTION" #N "PREC", 30, {nullptr, &RS_OptionPrecedente, N}, {nullptr, &RS_OptionPrecedente, N},          \
        "OP " #N " PREC", Precedente, &elevesOption<1, N>                                                    \
  }
// The 23 columns of guardian R, under the same key for their label and head.
#define BV_R(cle) "WinExportResp" #cle
// R must be the digit 1 or 2 itself. It is pasted before BV_R turns its argument into text, so
// R##Nom becomes 1Nom and then "WinExportResp1Nom"; it also completes names such as RS_SituationR1
// and selects the template instance. The last entry has no comma after it, because the table adds
// one after each use.
#define BV_RESPONSABLE(R)                                                                                          \
  CE{"CIVR" #R, 6, {BV_R(R##Civilite)}, {BV_R(R##Civilite)}, "CIV (R" #R ")", nullptr, &responsableCivilite<R>},   \
      CE{"NOMR" #R, 20, {BV_R(R##Nom)}, {BV_R(R##Nom)}, "NOM (R" #R ")", nullptr, &responsableTexte<R, &TR::Nom>}, \
      CE{"PRENOMR" #R, 25, {BV_R(R##Prenoms)}, {BV_R(R##Prenoms)}, "PRENOM(R" #R ")", nullptr,                    \
         &responsableTexte<R, &TR::Prenoms>},                                                                      \
      CE{"ADRESSE1R" #R, 32, {BV_R(R##Adresse1)}, {BV_R(R##Adresse1)}, "ADR 1 (R" #R ")", nullptr,                \
         &responsableTexte<R, &TR::Adresse1>},                                                                     \
      CE{"ADRESSE2R" #R, 32, {BV_R(R##Adresse2)}, {BV_R(R##Adresse2)}, "ADR 2 (R" #R ")", nullptr,                \
         &responsableTexte<R, &TR::Adresse2>},                                                                     \
      CE{"ADRESSE3R" #R, 32, {BV_R(R##Adresse3)}, {BV_R(R##Adresse3)}, "ADR 3 (R" #R ")", nullptr,                \
         &responsableTexte<R, &TR::Adresse3>},                                                                     \
      CE{"ADRESSE4R" #R, 32, {BV_R(R##Adresse4)}, {BV_R(R##Adresse4)}, "ADR 4 (R" #R ")", nullptr,                \
         &responsableTexte<R, &TR::Adresse4>},                                                                     \
      CE{"CODEPOSTALR" #R, 5, {BV_R(R##CodePostal)}, {BV_R(R##CodePostal)}, "C POS (R" #R ")", nullptr,           \
         &responsableTexte<R, &TR::CodePostal>},                                                                   \
      CE{"VILLER" #R, 30, {BV_R(R##Ville)}, {BV_R(R##Ville)}, "VILLE (R" #R ")", nullptr, &responsableVille<R>},   \
      CE{"PAYSR" #R, 30, {"WinExportationEnColonnesDataPaysR" #R}, {}, "PAYS (R" #R ")", nullptr,                 \
         &responsablePays<R>},                                                                                     \
      CE{"EMAILR" #R, 50, {BV_R(R##Email)}, {BV_R(R##Email)}, "EMAIL (R" #R ")", nullptr,                         \
         &responsableTexte<R, &TR::EMail>},                                                                        \
      CE{"TELR" #R, 20, {BV_R(R##Telephone)}, {BV_R(R##Telephone)}, "TEL (R" #R ")", nullptr,                     \
         &responsableTexte<R, &TR::Telephone>},                                                                    \
      CE{"TELPORTR" #R, 20, {BV_R(R##TelPortable)}, {BV_R(R##TelPortable)}, "PORT (R" #R ")", nullptr,            \
         &responsableTexte<R, &TR::TelephonePortable>},                                                            \
      CE{"TELAUTRER" #R, 20, {BV_R(R##TelAutre)}, {BV_R(R##TelAutre)}, "AU TEL(R" #R ")", nullptr,                \
         &responsableTexte<R, &TR::AutreTelephone>},                                                               \
      CE{"ADDPRIVEER" #R, 1, {nullptr, &RS_AdressePriveeR##R}, {}, "A PRI (R" #R ")", "InfosSortieEleves",        \
         &responsableOuiNon<R, &TR::AdressePrivee>},                                                               \
      CE{"DESTCONVOR" #R, 1, {BV_R(R##DestinataireConvocations)}, {BV_R(R##DestinataireConvocations)},            \
         "DEST (R" #R ")", nullptr, &responsableConvoque<R>},                                                      \
      CE{"SMSR" #R, 1, {BV_R(R##AccepteSMS)}, {BV_R(R##AccepteSMS)}, "SMS (R" #R ")", "GestionSMS",               \
         &responsableOuiNon<R, &TR::AvecSMS>},                                                                     \
      CE{"LIENPARENTER" #R, 40, {nullptr, &RS_LienParenteR##R}, {}, "PAR(LI R" #R ")", nullptr,                   \
         &responsableLienLibelle<R>},                                                                              \
      CE{"CODELIENPARENTER" #R, 1, {nullptr, &RS_CodeLienParenteR##R}, {}, "PAR(CO R" #R ")", nullptr,            \
         &responsableLienCode<R>},                                                                                 \
      CE{"SITUATIONR" #R, 40, {nullptr, &RS_SituationR##R}, {}, "SIT(LI R" #R ")", nullptr,                       \
         &responsableSituation<R, false>},                                                                         \
      CE{"CODESITUATIONR" #R, 2, {nullptr, &RS_CodeSituationR##R}, {}, "SIT(CO R" #R ")", nullptr,                \
         &responsableSituation<R, true>},                                                                          \
      CE{"PROFESSIONR" #R, 40, {nullptr, &RS_ProfessionR##R}, {}, "PRO(LI R" #R ")", nullptr,                     \
         &responsableProfession<R, false>},                                                                        \
      CE {                                                                                                         \
    "CODEPROFESSIONR" #R, 2, {nullptr, &RS_CodeProfessionR##R}, {}, "PRO(CO R" #R ")", nullptr,                    \
        &responsableProfession<R, true>                                                                            \
  }

// The order of the entries is the order in which Colonnes hands them out. An entry normally ends
// with a function returning text; NUMERO leaves that place null and gives a function returning a
// number in the next one. Its value is the counter that Debut resets, not the student's record
// number. LIEUNAIS derives its width from the longest label TVille can build, plus one, so it
// follows a change made there.
const CE colonnesEleves[] = {
    {"NUMERO", 7, {"WinExportNoProfesseur"}, {"WinExportNumero"}, "NUMERO", nullptr, nullptr,
     [](E& e) { return e.Compteur; }},
    {"NOM", 26, {"WinExportNomEleve"}, {"WinExporNom"}, "NOM", nullptr, &elevesTexte<&TypeEleve::Nom>},
    {"PRENOM", 26, {"WinExportPrenomEleve"}, {"WinExporPrenom"}, "PRENOM", nullptr, &elevesTexte<&TypeEleve::Prenom>},
    {"DATENAIS", 11, {"WinExportDateNaissanceEleve"}, {"WinImportExportDateNaisEleve"}, "DATE NAISS", nullptr,
     [](E& e) { return TexteDateExport(e.Article.Date); }},
    {"CLASSE", 17, {"WinExportClasseEleve"}, {"WinExporClasse"}, "CLASSE", nullptr,
     [](E& e) {
       // AjouterNomRessource appends to the text it is given, so nom has to start empty. The
       // current class is found through the student's relations, whereas CLASSEPRECEDENTE reads a
       // name stored in the record of the previous year.
       std::string nom;
       AjouterNomRessource(e.Base, NomRessourceClasse, TRelationRessourceEleve::ClasseDEleve(e.Base, e.Eleve), 0, "",
                           false, nom);
       return nom;
     }},
    {"CLASSEPRECEDENTE", 17, {nullptr, &RS_ClassePrecedente}, {}, "CL PREC", Precedente,
     [](E& e) { return LireTexteCourt(&elevesAnnee<1>(e).NomClasse); }},
    {"SEXE", 5, {"WinExportSexeEleve"}, {"WinExporSexe"}, "SEXE", nullptr,
     [](E& e) { return TexteTraduit(e.Article.Sexe == 1 ? "WinAffEleveF" : "WinAffEleveM"); }},
    {"LIEUNAIS", static_cast<std::int32_t>(TVille::LongueurLibelleAvecDepartement()) + 1,
     {"WinExportLieuNaissanceEleve"}, {"WinImportExportLieuNaisEleve"}, "LIEU NAISS", nullptr,
     [](E& e) {
       // The town of birth has its own field, apart from the town of residence that VILLEE reads,
       // and its label carries the department as well.
       const std::uint32_t v = e.Article.VilleNaissance;
       return v == 0 ? std::string() : TVille::GetLibelleAvecDepartement(e.Base, v);
     }},
    {"NATIONALITE", 31, {"WinExportNationaliteEleve"}, {"WinExporNationalite"}, "NATIONALI", nullptr,
     [](E& e) {
       // PaysNat is the country that gives the nationality; the country of the address is Pays,
       // which PAYSE writes by name.
       const std::uint32_t p = e.Article.PaysNat;
       return p == 0 ? std::string() : TPays::GetNationalite(e.Base, p);
     }},
    {"NUMNATIONAL", 17, {"WinExportNumeroNationalEleve"}, {"WinExporNoNational"}, "N NATIONAL", nullptr,
     &elevesTexte<&TypeEleve::NumeroNational>},
    {"EMAIL", 61, {"WinExportEmailEleve"}, {"WinExporEmail"}, "EMAIL", nullptr, &elevesTexte<&TypeEleve::Email>},
    {"FORMATION", 41, {"WinExportFormationEleve"}, {"WinExporFormation"}, "FORMATION", nullptr, &elevesFormation<0>},
    {"FORMATIONPRECEDENTE", 41, {nullptr, &RS_FormationPrecedente}, {}, "FORM PREC", Precedente, &elevesFormation<1>},
    {"REDOUBLANT", 1, {"WinExportRedoublantEleve"}, {"WinExporRedoublant"}, "RED", nullptr, &elevesRedoublant<0>},
    {"REDOUBLANTPRECEDENTE", 1, {nullptr, &RS_RedoublantPrecedente}, {}, "RED PREC", Precedente,
     &elevesRedoublant<1>},
    {"REGIME", 41, {"WinExportRegime"}, {"WinExporRegime"}, "REGIME", "GestionPermanence", &elevesRegime<0>},
    {"REGIMEPRECEDENTE", 41, {nullptr, &RS_RegimePrecedente}, {}, "REG PREC", "GestionPermanence+AnneePrecedente",
     &elevesRegime<1>},
    BV_OPTION(1), BV_OPTION(2), BV_OPTION(3), BV_OPTION(4), BV_OPTION(5), BV_OPTION(6),
    BV_OPTION(7), BV_OPTION(8), BV_OPTION(9), BV_OPTION(10), BV_OPTION(11), BV_OPTION(12),
    BV_OPTION_PRECEDENTE(1), BV_OPTION_PRECEDENTE(2), BV_OPTION_PRECEDENTE(3), BV_OPTION_PRECEDENTE(4),
    BV_OPTION_PRECEDENTE(5), BV_OPTION_PRECEDENTE(6), BV_OPTION_PRECEDENTE(7), BV_OPTION_PRECEDENTE(8),
    BV_OPTION_PRECEDENTE(9), BV_OPTION_PRECEDENTE(10), BV_OPTION_PRECEDENTE(11), BV_OPTION_PRECEDENTE(12),
    {"SMS", 1, {"WinExportAccepteSMSEleve"}, {"WinExporAccepteSMSEleve"}, "SMS (E)", "GestionSMS",
     [](E& e) { return elevesOuiNon(e.Article.AvecSMS); }},
    {"TELELEVE", 20, {"WinExportTelephoneEleve"}, {"WinExporTelephoneEleve"}, "TEL (E)", nullptr,
     &elevesTexte<&TypeEleve::Telephone>},
    {"ADRESSE1ELEVE", 32, {"WinExportAdresse1Eleve"}, {"WinExporAdresse1Eleve"}, "ADR 1 (E)", nullptr,
     &elevesTexte<&TypeEleve::Adresse1>},
    {"ADRESSE2ELEVE", 32, {"WinExportAdresse2Eleve"}, {"WinExporAdresse2Eleve"}, "ADR 2 (E)", nullptr,
     &elevesTexte<&TypeEleve::Adresse2>},
    {"ADRESSE3ELEVE", 32, {"WinExportAdresse3Eleve"}, {"WinExporAdresse3Eleve"}, "ADR 3 (E)", nullptr,
     &elevesTexte<&TypeEleve::Adresse3>},
    {"ADRESSE4ELEVE", 32, {"WinExportAdresse4Eleve"}, {"WinExporAdresse4Eleve"}, "ADR 4 (E)", nullptr,
     &elevesTexte<&TypeEleve::Adresse4>},
    {"CODEPOSPTALELEVE", 5, {"WinExportCodePostalEleve"}, {"WinExporCodePostalEleve"}, "C POS (E)", nullptr,
     &elevesTexte<&TypeEleve::CodePostal>},
    {"VILLEE", 30, {"WinExportVilleEleve"}, {"WinExporVilleEleve"}, "VILLE (E)", nullptr,
     [](E& e) { return e.Article.Ville == 0 ? std::string() : TVille::GetLibelle(e.Base, e.Article.Ville); }},
    {"PAYSE", 30, {"WinExportationEnColonnesDataPays"}, {}, "PAYS (E)", nullptr,
     [](E& e) { return e.Article.Pays == 0 ? std::string() : TPays::GetNom(e.Base, e.Article.Pays); }},
    {"PROVENANCEE", 40, {nullptr, &RS_ProvenanceLibelle}, {}, "PROV (LI)", "InfosSortieEleves",
     [](E& e) { return elevesLibelle(GenreProvenance, e.Base, e.Article.Provenance); }},
    {"CODEPROVENANCEE", 1, {nullptr, &RS_ProvenanceCode}, {}, "PROV (CO)", "InfosSortieEleves",
     [](E& e) { return elevesCode(GenreProvenance, e.Base, e.Article.Provenance); }},
    {"DATESORTIEETABE", 11, {nullptr, &RS_DateSortie}, {}, "D SOR ETAB", "InfosSortieEleves",
     [](E& e) { return TexteDateExport(e.Article.DateSortieEtablissement); }},
    {"CMOTIFSORTIEE", 40, {nullptr, &RS_MotifSortieLibelle}, {}, "M SOR (LI)", "InfosSortieEleves",
     [](E& e) { return elevesLibelle(GenreMotifSortie, e.Base, e.Article.MotifSortie); }},
    {"CCODEMOTIFSORTIEE", 2, {nullptr, &RS_MotifSortieCode}, {}, "M SOR (CO)", "InfosSortieEleves",
     [](E& e) { return elevesCode(GenreMotifSortie, e.Base, e.Article.MotifSortie); }},
    {"REGIMESORTIE", 3, {nullptr, &RS_RegimeSortieCode}, {}, "C0 REG SOR", "GestionPermanence",
     &elevesRegimeSortieCode<0>},
    {"DESCRIPTIONREGIMESORTIE", 255, {nullptr, &RS_RegimeSortieDescription}, {}, "DE REG SOR", "GestionPermanence",
     &elevesRegimeSortieDescription<0>},
    {"REGIMESORTIEPRECEDENTE", 3, {nullptr, &RS_RegimeSortieCodePrecedente}, {}, "C RE SO PR",
     "GestionPermanence+AnneePrecedente", &elevesRegimeSortieCode<1>},
    {"DESCRIPTIONREGIMESORTIEPREC", 255, {nullptr, &RS_RegimeSortieDescriptionPrecedente}, {}, "D RE SO PR",
     "GestionPermanence+AnneePrecedente", &elevesRegimeSortieDescription<1>},
    {"STATUTELEVE", 40, {nullptr, &RS_StatutLibelle}, {}, "STAT (LIB)", "StatutsEleves", &elevesStatut<0>},
    {"CODESTATUTELEVE", 2, {nullptr, &RS_StatutCode}, {}, "STAT (COD)", "StatutsEleves", &elevesCodeStatut<0>},
    {"STATUTELEVEPRECEDENTE", 40, {nullptr, &RS_StatutLibellePrecedente}, {}, "ST PR (LI)",
     "StatutsEleves+AnneePrecedente", &elevesStatut<1>},
    {"CODESTATUTELEVEPRECEDENTE", 2, {nullptr, &RS_StatutCodePrecedente}, {}, "ST PR (CO)",
     "StatutsEleves+AnneePrecedente", &elevesCodeStatut<1>},
    {"ADHESIONTRANSPORTE", 1, {nullptr, &RS_AdhesionTransport}, {}, "AD TRANS", "AdhesionTransport",
     [](E& e) { return elevesUnZero(e.Article.AdhesionTransport); }},
    {"DATEDEBUTSCOLARITE", 11, {nullptr, &RS_DebutScolarite}, {}, "DEB SCO", "InfosSortieEleves",
     &elevesScolarite<0, &TI::DateDebutScolarite, &TypeInfosBase::DebutAnnee>},
    {"DATEFINSCOLARITE", 11, {nullptr, &RS_FinScolarite}, {}, "FIN SCO", "InfosSortieEleves",
     &elevesScolarite<0, &TI::DateFinScolarite, &TypeInfosBase::FinAnnee>},
    {"DATEDEBUTSCOLARITEPRECEDENTE", 11, {nullptr, &RS_DebutScolaritePrecedente}, {}, "DEB SCO PR",
     "InfosSortieEleves+AnneePrecedente", &elevesScolarite<1, &TI::DateDebutScolarite, &TypeInfosBase::DebutAnnee>},
    {"DATEFINSCOLARITEPRECEDENTE", 11, {nullptr, &RS_FinScolaritePrecedente}, {}, "FIN SCO PR",
     "InfosSortieEleves+AnneePrecedente", &elevesScolarite<1, &TI::DateFinScolarite, &TypeInfosBase::FinAnnee>},
    BV_RESPONSABLE(1),
    BV_RESPONSABLE(2),
};

#undef BV_OPTION
#undef BV_OPTION_PRECEDENTE
#undef BV_R
#undef BV_RESPONSABLE

}  // namespace

TExportEnColonnesEleve::TExportEnColonnesEleve(TNetBase* base, TServicesExportRessources* services,
                                               const TProprietes* options)
    : TExportEnColonnesDeclare(base, services, options) {
  // Called from this body and not left to the base class's constructor: from here on, a virtual
  // call reaches the overrides of this class.
  Initialiser();
}

// The span points into a constant table with static lifetime, so it stays valid after the export
// object is gone.
std::span<const CE> TExportEnColonnesEleve::Colonnes() { return colonnesEleves; }

// Prepares a run and can start a new one on the same object, since the counter, the place in the
// list and the list itself are all reset. The student numbers are fixed here, and Suivant reads
// the records later, one at a time.
void TExportEnColonnesEleve::Debut() {
  Compteur = 0;
  Suivante = 0;
  Base->EmpilerPositions();
  // The extracted students come first in index 5 (extracted, then name, then first name).
  Lignes.clear();
  // The numbers come in index order, which gives the rows their order by name and then first name.
  for (std::uint32_t n : NumerosSelonIndex(TEleve::Table(Base), 5)) {
    TypeEleve eleve;
    // Stopping is enough, because no extracted student can follow one that is not. If the index
    // gives 12, 7, 30, 4 and 30 is not extracted, Lignes holds 12 and 7, and 4 is not read. A
    // record that cannot be read ends the list as well.
    if (!TEleve::LireArticle(Base, n, eleve) || eleve.EstExtrait == 0) break;
    Lignes.push_back(n);
  }
}

void TExportEnColonnesEleve::Fin() {
  Lignes.clear();
  // Balances the push made in Debut; a run left without Fin would keep its entry on the base's
  // stack.
  Base->DepilerPositions();
}

// Loads everything the columns may read, whichever of them are in use, and fills the row at the
// end. The fields keep these values until the next call replaces them.
bool TExportEnColonnesEleve::Suivant(TExport& exportation) {
  // False means that the list is used up, and nothing of the row has been loaded yet.
  if (!NumeroSuivant(Eleve, TEleve::Nombre(Base))) return false;
  // Without the student's article there is no row to fill, so the outcome is left to EchecLigne
  // and the loading below is skipped.
  if (!TEleve::LireArticle(Base, Eleve, Article)) return EchecLigne(Compteur, Eleve);
  // Each year's options are fetched once per student and kept by rank, so the 24 option columns
  // search them without going back to the relations. The index is the same as in InfosScolarite: 0
  // current, 1 previous.
  for (std::uint8_t annee : {0, 1}) options_[annee] = TRelationMatiereEleve::MatieresParOrdre(Base, Eleve, annee);
  // Cleared first, so that a student without guardians does not inherit the links of the one
  // before.
  Responsables = TypeResponsablesEleve{};
  const bool avecResponsables = TResponsablesEleve::PourEleve(Base, Eleve, &Responsables) != 0;
  for (int r = 0; r < 2; ++r) {
    TResponsableLigne& ligne = ResponsablesLigne[static_cast<std::size_t>(r)];
    const std::uint32_t n = r == 0 ? Responsables.Responsable1 : Responsables.Responsable2;
    // Trouve is assigned for both guardians on every row, which is what makes an old Article
    // harmless. With Responsable1 = 15 and Responsable2 = 0, article 15 is read for the first,
    // while the second gets false without a read and its 23 columns stay empty.
    ligne.Trouve = avecResponsables && n != 0 && TAccesResponsables::LireArticle(Base, n, ligne.Article);
  }
  // Has to come last: the reading functions use Article, options_, Responsables and
  // ResponsablesLigne, which are complete only at this point.
  Remplir(exportation);
  return true;
}

void TExportEnColonnesEleve::Titre(std::string& texte) { texte = TexteTraduit("WinConstEleves"); }

// Gives the subject code of the option at that rank, with ranks counted from 1 as in the column
// keys.
std::string TExportEnColonnesEleve::TexteOption(std::uint8_t annee, std::int32_t rang) const {
  // options_ is filled for years 0 and 1, so another year is answered with an empty text before it
  // can be used as an index.
  if (annee > 1) return {};
  const auto i = options_[annee].find(rang);
  // A rank without a subject gives an empty cell and the later options do not move up: with
  // options at ranks 1 and 3, OPTION2 is empty and OPTION3 still shows the third.
  return i == options_[annee].end() ? std::string() : TMatiere::GetCode(Base, i->second);
}

}  // namespace brevanor
