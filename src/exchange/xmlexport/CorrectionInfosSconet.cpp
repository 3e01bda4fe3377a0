/*
 * Drives the window where the user corrects the student or guardian records that a SCONET export
 * reported under one error category. The category number steers everything: which table is read,
 * which columns show, which cells can be edited, which order writes a correction and which texts
 * explain it. The display table turns record numbers into lines and sorts them; the model maps
 * window rows to table positions and then to records, writes through the orders, and rebuilds the
 * lines from the base. Rows change with the sort while positions stay, so selections are carried
 * across a change as positions.
 */
#include "exchange/xmlexport/CorrectionInfosSconet.h"

#include <algorithm>
#include <cmath>

#include "core/objects/Comparateurs.h"
#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "core/services/Qo.h"
#include "exchange/xmlexport/SaisiesExportSconet.h"
#include "model/administration/Civilites.h"
#include "model/courses/Eleves.h"
#include "model/orders/Genres.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/TableGenre.h"
#include "model/people/Pays.h"
#include "model/people/Responsables.h"
#include "model/timetable/MarquesExtraction.h"
#include "platform/Dates.h"

namespace brevanor {

// Explicit instantiation: the member code of both templates for this line type is generated in
// this source.
template class TTableAffichage<TypeAffichageExportElevesSCONET>;
template class TIndexTableAffichage<TypeAffichageExportElevesSCONET>;

namespace {

using TLigne = TypeAffichageExportElevesSCONET;
using TAffC = TAffZOK_ExportElevesSCONET;
using TColC = TColonneCorrection;

// The categories where the name itself is corrected: 3 and 4 for students, 17 and 18 for
// guardians.
bool texteOuNom(std::uint8_t c) { return c == 3 || c == 4 || c == 17 || c == 18; }
// Situation and profession are checked as a pair, so these three categories share the same lines,
// columns and commands.
bool situationProfession(std::uint8_t c) { return c >= 19 && c <= 21; }

// The date as the user's short date format writes it; empty for none.
std::string texteDate(std::uint32_t jour) {
  // Day 0 stands for no date throughout these lines.
  return jour == 0 ? std::string() : platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, jour);
}

std::string libelleCivilite(TNetBase* base, std::uint32_t civilite) {
  std::string texte;
  if (civilite != 0) (void)LireTexteChampGenre(TableCivilite(base), civilite, "Libelle", texte);
  return texte;
}

// The people's numbers of the table's lines in their table order.
void parcourirTable(TNetGenre* table, const std::function<void(std::uint32_t)>& f) {
  // Without a table or its cursor nothing is visited, and no error is raised.
  if (table == nullptr || table->Curseur() == nullptr) return;
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseurAuDebut(curseur, table->Curseur(), 1);
  // The numbers are gathered first and the callback runs after the walk, so a callback that
  // modifies records does not do so in the middle of the cursor's reading.
  std::vector<std::uint32_t> numeros;
  while (TypeQo::CurseurSuivant(curseur)) numeros.push_back(curseur.Numero);
  for (std::uint32_t n : numeros) f(n);
}

// The order of a category's cell run on the record with the value.
bool ecrire(TNetBase* base, std::uint8_t categorie, TColC colonne, std::uint32_t n, const TValeurCorrection& v) {
  // Runs an order class, chosen by name, on record n, with the number as its parameter 0.
  auto cardinal = [&](const TGenreTable& genre, const char* classe) {
    return ExecuterSurArticleGenre(genre, base, classe, n, nullptr, 0,
                                   [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, v.Numero); });
  };
  auto texteResponsable = [&](const char* classe) {
    return ExecuterSurArticleGenre(GenreResponsable, base, classe, n, nullptr, 0,
                                   [&](TOrdreDBReseauModal* o) { o->SetChaine(0, v.Texte); });
  };
  // In a name category both name cells can be written, whichever of the two caused the error:
  // category 3 also accepts a new first name.
  if (colonne == TColC::Nom || colonne == TColC::Prenom) {
    const bool nom = colonne == TColC::Nom;
    if (categorie == 3 || categorie == 4)
      return nom ? TEleve::ModifierNomSur(base, n, v.Texte) : TEleve::ModifierPrenomSur(base, n, v.Texte);
    if (categorie == 17 || categorie == 18)
      return texteResponsable(nom ? "TOrdreModifierNomResponsable" : "TOrdreModifierPrenomsResponsable");
    return false;
  }
  // The second information column is the profession of a guardian; in another category the test
  // stops before any order runs.
  if (colonne == TColC::Info2)
    return situationProfession(categorie) && cardinal(GenreResponsable, "TOrdreModifierProfessionResponsable");
  switch (categorie) {
    case 1: return TEleve::ModifierNumeroNationalSur(base, n, v.Texte);
    // The day number is widened to a date without a time.
    case 5: return TEleve::ModifierDateSur(base, n, static_cast<double>(v.Numero));
    case 6: return TEleve::ModifierPaysNaissanceSur(base, n, v.Numero);
    case 7: return TEleve::ModifierVilleNaissanceSur(base, n, v.Numero);
    case 8: return TEleve::ModifierPaysNatSur(base, n, v.Numero);
    case 9: return TEleve::ModifierRegimeSur(base, n, v.Numero, 0);
    case 11: return cardinal(GenreEleve, "TOrdreModifierProvenanceEleve");
    case 13: return cardinal(GenreEleve, "TOrdreModifierNumeroDefautEtablissementEleve");
    case 16: return cardinal(GenreResponsable, "TOrdreModifierCiviliteResponsable");
    // The situation is written from the first column for the three categories; the profession was
    // dealt with above.
    case 19:
    case 20:
    case 21: return cardinal(GenreResponsable, "TOrdreModifierSituationResponsable");
    default: return false;
  }
}

// The menu's commands: the categories that enable them and the cell whose order they run.
struct TCommandeCorrection {
  const char* Nom;
  // Both ends are included; a command for a single category repeats it, as in 8, 8.
  std::uint8_t De, A;  // categories De to A
  TColC Colonne;
};
// A command added here becomes available to CommandesActives, ChoixDeCommande and
// AppliquerCommande at once, but its category and column must also have a case in ecrire for it to
// write anything.
constexpr TCommandeCorrection commandes[] = {
    {"CmdChangerNationalite", 8, 8, TColC::Info1},    {"CmdChangerPaysNaissance", 6, 6, TColC::Info1},
    {"CmdChangerVilleNaissance", 7, 7, TColC::Info1}, {"CmdChangerRegime", 9, 9, TColC::Info1},
    {"CmdChangerProvenance", 11, 11, TColC::Info1},   {"CmdChangerCivilite", 16, 16, TColC::Info1},
    {"CmdChangerSituation", 19, 21, TColC::Info1},    {"CmdChangerProfession", 19, 21, TColC::Info2},
};
// Null when the name is unknown or the category does not offer the command: "CmdChangerProfession"
// is found for category 20 and not for 9. The pointer goes into the constant table, so it stays
// valid.
const TCommandeCorrection* commande(const std::string& nom, std::uint8_t categorie) {
  for (const TCommandeCorrection& c : commandes)
    if (nom == c.Nom && categorie >= c.De && categorie <= c.A) return &c;
  return nullptr;
}

// ---- Titles and explanations
constexpr TChaineDeRessource RS_Correction{"FicheZOK_CorrectionInfosSconet_RS_Correction", "Correction"};
// Opening of the explanation for the categories with Prefixe set; Explication adds a space and the
// rest of the sentence.
constexpr TChaineDeRessource RS_Un{"FicheZOK_CorrectionInfosSconet_RS_Un", "L'élève suivant sera exporté"};
constexpr TChaineDeRessource RS_Plusieurs{"FicheZOK_CorrectionInfosSconet_RS_Plusieurs", "Les élèves suivants seront exportés"};
constexpr TChaineDeRessource RS_T0{"FicheZOK_CorrectionInfosSconet_RS_T0", "Voir les élèves exportables"};
// A title without a capital is a fragment, completed by "Correction " in front.
constexpr TChaineDeRessource RS_T1{"FicheZOK_CorrectionInfosSconet_RS_T1", "des numéros nationaux"};
// The %d is filled by Explication from Nombre1 of the same category, so text and number must
// change together.
constexpr TChaineDeRessource RS_E1{"FicheZOK_CorrectionInfosSconet_RS_E1", "SCONET requiert, pour chaque élève, un numéro national de %d caractères."};
constexpr TChaineDeRessource RS_T2{"FicheZOK_CorrectionInfosSconet_RS_T2", "Voir les élèves dont l'identificateur unique privé est invalide"};
constexpr TChaineDeRessource RS_E2{"FicheZOK_CorrectionInfosSconet_RS_E2", "Resynchroniser les identifiants  en récupérant les codifications SCONET."};
constexpr TChaineDeRessource RS_T3{"FicheZOK_CorrectionInfosSconet_RS_T3", "des noms"};
constexpr TChaineDeRessource RS_E3{"FicheZOK_CorrectionInfosSconet_RS_E3", "Un nom de 1 à 25 caractères doit être affecté à l'élève"};
constexpr TChaineDeRessource RS_T4{"FicheZOK_CorrectionInfosSconet_RS_T4", "des prénoms"};
constexpr TChaineDeRessource RS_E4{"FicheZOK_CorrectionInfosSconet_RS_E4", "Un prénom de 1 à 25 caractères doit être affecté à l'élève."};
constexpr TChaineDeRessource RS_T5{"FicheZOK_CorrectionInfosSconet_RS_T5", "des dates de naissance"};
constexpr TChaineDeRessource RS_E5{"FicheZOK_CorrectionInfosSconet_RS_E5", "Une date de naissance doit être saisie."};
constexpr TChaineDeRessource RS_T6{"FicheZOK_CorrectionInfosSconet_RS_T6", "du pays"};
constexpr TChaineDeRessource RS_E6{"FicheZOK_CorrectionInfosSconet_RS_E6", "SCONET requiert, pour chaque élève, un pays de naissance dont le code comprend %d caractères."};
constexpr TChaineDeRessource RS_T7{"FicheZOK_CorrectionInfosSconet_RS_T7", "des lieux de naissance"};
constexpr TChaineDeRessource RS_E7{"FicheZOK_CorrectionInfosSconet_RS_E7", "SCONET requiert, pour chaque élève, un lieu de naissance avec un code commune de %d caractères  et un pays."};
constexpr TChaineDeRessource RS_T8{"FicheZOK_CorrectionInfosSconet_RS_T8", "de la nationalité"};
constexpr TChaineDeRessource RS_E8{"FicheZOK_CorrectionInfosSconet_RS_E8", "SCONET requiert, pour chaque élève, une nationalité dont le code comprend au plus %d  caractères."};
constexpr TChaineDeRessource RS_T9{"FicheZOK_CorrectionInfosSconet_RS_T9", "des régimes"};
constexpr TChaineDeRessource RS_E9{"FicheZOK_CorrectionInfosSconet_RS_E9", "SCONET requiert, pour chaque élève, un régime dont le code comprend au plus %d caractères."};
constexpr TChaineDeRessource RS_T10{"FicheZOK_CorrectionInfosSconet_RS_T10", "Voir les élèves en erreur"};
constexpr TChaineDeRessource RS_E10{"FicheZOK_CorrectionInfosSconet_RS_E10", "Vérifier le motif de sortie, s'il est affecté la date de sortie doit l'être aussi."};
constexpr TChaineDeRessource RS_T11{"FicheZOK_CorrectionInfosSconet_RS_T11", "des établissements de provenance"};
constexpr TChaineDeRessource RS_E11{"FicheZOK_CorrectionInfosSconet_RS_E11", "SCONET requiert, pour chaque élève, une provenance dont le code doit comprendre %d caractères."};
constexpr TChaineDeRessource RS_T12{"FicheZOK_CorrectionInfosSconet_RS_T12", "Voir les élèves sans lien de parenté valide avec leur responsable"};
constexpr TChaineDeRessource RS_E12{"FicheZOK_CorrectionInfosSconet_RS_E12", "Pour chaque élève, un lien de parenté avec chacun de ses responsables doit être affecté."};
constexpr TChaineDeRessource RS_T13{"FicheZOK_CorrectionInfosSconet_RS_T13", "Voir les élèves qui ne sont rattachés à aucun établissement"};
constexpr TChaineDeRessource RS_E13{"FicheZOK_CorrectionInfosSconet_RS_E13", "L'élève doit être rattaché à un établissement."};
constexpr TChaineDeRessource RS_Indefinie{"FicheZOK_CorrectionInfosSconet_RS_Indefinie", "La cause est indéfinie"};
constexpr TChaineDeRessource RS_T15{"FicheZOK_CorrectionInfosSconet_RS_T15", "Voir les responsables dont l'identificateur unique privé est invalide"};
constexpr TChaineDeRessource RS_E15{"FicheZOK_CorrectionInfosSconet_RS_E15", "Resynchroniser les identifiants en récupérant les codifications SCONET."};
constexpr TChaineDeRessource RS_T16{"FicheZOK_CorrectionInfosSconet_RS_T16", "des civilités"};
// Ends open on purpose: Explication appends the accepted titles for category 16.
constexpr TChaineDeRessource RS_E16{"FicheZOK_CorrectionInfosSconet_RS_E16", "Les civilités autorisées sont "};
constexpr TChaineDeRessource RS_E17{"FicheZOK_CorrectionInfosSconet_RS_E17", "Un nom de 1 à 25 caractères doit être affecté au responsable."};
constexpr TChaineDeRessource RS_E18{"FicheZOK_CorrectionInfosSconet_RS_E18", "Un prénom de 1 à 25 caractères doit être affecté au responsable"};
constexpr TChaineDeRessource RS_T19{"FicheZOK_CorrectionInfosSconet_RS_T19", "des situations"};
constexpr TChaineDeRessource RS_E19{"FicheZOK_CorrectionInfosSconet_RS_E19", "SCONET requiert, pour chaque élève, une situation dont le code comprend %d caractères."};
constexpr TChaineDeRessource RS_T20{"FicheZOK_CorrectionInfosSconet_RS_T20", "des professions"};
constexpr TChaineDeRessource RS_E20{"FicheZOK_CorrectionInfosSconet_RS_E20", "SCONET requiert, pour chaque élève, une profession dont le code comprend au plus %d caractères."};
constexpr TChaineDeRessource RS_T21{"FicheZOK_CorrectionInfosSconet_RS_T21", "des situations et professions incompatibles"};
constexpr TChaineDeRessource RS_E21{"FicheZOK_CorrectionInfosSconet_RS_E21", "Les professions et les situations compatibles sont affichées en gras dans les fenêtres de sélection."};
constexpr TChaineDeRessource RS_T22{"FicheZOK_CorrectionInfosSconet_RS_T22", "Voir les responsables dont l'adresse est invalide"};
constexpr TChaineDeRessource RS_T23{"FicheZOK_CorrectionInfosSconet_RS_T23", "Voir les responsable sans lien de parenté valide "};
constexpr TChaineDeRessource RS_T24{"FicheZOK_CorrectionInfosSconet_RS_T24", "Voir les responsables en erreur"};
constexpr TChaineDeRessource RS_T25{"FicheZOK_CorrectionInfosSconet_RS_T25", "Voir les élèves sans responsable valide"};
constexpr TChaineDeRessource RS_E25{"FicheZOK_CorrectionInfosSconet_RS_E25", "Un élève doit avoir au moins un responsable affecté"};
constexpr TChaineDeRessource RS_T26{"FicheZOK_CorrectionInfosSconet_RS_T26", "Voir les élèves dont l'adresse est invalide"};
constexpr TChaineDeRessource RS_T27{"FicheZOK_CorrectionInfosSconet_RS_T27", "Voir les élèves dont la scolarité précédente est invalide"};
// Begins in lower case because it continues the prefix: "L'élève suivant sera exporté sans la
// scolarité courante..."
constexpr TChaineDeRessource RS_E27{"FicheZOK_CorrectionInfosSconet_RS_E27", "sans la scolarité courante. Vérifier la formation, le statut, la date de début de scolarité..."};
constexpr TChaineDeRessource RS_T28{"FicheZOK_CorrectionInfosSconet_RS_T28", "Voir les élèves dont des options la scolarité précédente sont invalides"};
constexpr TChaineDeRessource RS_E28{"FicheZOK_CorrectionInfosSconet_RS_E28", "sans les options invalides. Vérifier la matière et sa correspondance MEF STS"};
constexpr TChaineDeRessource RS_T29{"FicheZOK_CorrectionInfosSconet_RS_T29", "Voir les élèves dont la scolarité actuelle est invalide"};
constexpr TChaineDeRessource RS_T30{"FicheZOK_CorrectionInfosSconet_RS_T30", "Voir les élèves dont des options de la scolarité actuelle sont invalides"};
constexpr TChaineDeRessource RS_E30{"FicheZOK_CorrectionInfosSconet_RS_E30", "sans les options invalides. Vérifier la matière (correspondance MEF STS) et la modalité d'élection"};
constexpr TChaineDeRessource RS_TAutre{"FicheZOK_CorrectionInfosSconet_RS_TAutre", "Voir les éléments en erreur"};

// The address explanations run over several lines, which the dictionary does not hold.
constexpr const char* texteAdresseResponsable = "Pour corriger ce problème, vérifier :\r\n  - qu'un pays est défini avec un code de 1 à %d  caractères,\r\n  - qu'une ville est saisie,\r\n  - si le pays est la France, que cette ville a un code postal de %d caractères.";
constexpr const char* texteAdresseEleve = "sans adresse. Pour corriger ce problème, vérifier :\r\n  - qu'un pays est défini avec un code de 1 à %d  caractères,\r\n  - qu'une ville est saisie,\r\n  - si le pays est la France, que cette ville a un code postal de %d caractères.";

// One category's window texts: its title (whole, or a suffix of "Correction "), its
// explanation with up to two numbers, and whether the count prefix goes before it.
struct TTextesCategorie {
  const TChaineDeRessource* Titre;
  // True when the title is a fragment to put after "Correction ".
  bool Suffixe;
  // Null for category 0, which has no explanation, and for 22 and 26, whose address texts
  // Explication picks itself.
  const TChaineDeRessource* Explication;
  // Values for the %d places in order; 0 means there is no such place.
  int Nombre1, Nombre2;
  bool Prefixe;
};
// Indexed directly by the category, 0 to 30, so the order of the entries is the numbering. Entry 7
// gives "Correction des lieux de naissance" and puts 5 in its explanation. A new category needs an
// entry here and a change of the bound 30 tested in Titre and Explication.
const TTextesCategorie textes[31] = {
    {&RS_T0, false, nullptr, 0, 0, false},        {&RS_T1, true, &RS_E1, 11, 0, false},
    {&RS_T2, true, &RS_E2, 0, 0, false},          {&RS_T3, true, &RS_E3, 0, 0, false},
    {&RS_T4, true, &RS_E4, 0, 0, false},          {&RS_T5, true, &RS_E5, 0, 0, false},
    {&RS_T6, true, &RS_E6, 3, 0, false},          {&RS_T7, true, &RS_E7, 5, 0, false},
    {&RS_T8, true, &RS_E8, 3, 0, false},          {&RS_T9, true, &RS_E9, 2, 0, false},
    {&RS_T10, false, &RS_E10, 0, 0, false},       {&RS_T11, true, &RS_E11, 1, 0, false},
    {&RS_T12, false, &RS_E12, 0, 0, false},       {&RS_T13, false, &RS_E13, 0, 0, false},
    {&RS_T10, false, &RS_Indefinie, 0, 0, false}, {&RS_T15, true, &RS_E15, 0, 0, false},
    {&RS_T16, true, &RS_E16, 0, 0, false},        {&RS_T3, true, &RS_E17, 0, 0, false},
    {&RS_T4, true, &RS_E18, 0, 0, false},         {&RS_T19, true, &RS_E19, 1, 0, false},
    {&RS_T20, true, &RS_E20, 2, 0, false},        {&RS_T21, true, &RS_E21, 0, 0, false},
    {&RS_T22, false, nullptr, 3, 5, false},       {&RS_T23, false, &RS_E12, 0, 0, false},
    {&RS_T24, false, &RS_Indefinie, 0, 0, false}, {&RS_T25, false, &RS_E25, 0, 0, false},
    {&RS_T26, false, nullptr, 3, 5, true},        {&RS_T27, false, &RS_E27, 0, 0, true},
    {&RS_T28, false, &RS_E28, 0, 0, true},        {&RS_T29, false, &RS_E27, 0, 0, true},
    {&RS_T30, false, &RS_E30, 0, 0, true},
};

}  // namespace

// Decides whether a number refers to a student or a guardian: 0 to 14 and 25 to 30 are students,
// the rest, such as 15 to 24, guardians. The same record number means different people in the two
// tables, so reading and marking must both ask this.
bool CategorieDEleves(std::uint8_t c) { return c <= 14 || (c >= 25 && c <= 30); }

// The sort index compares through the object's current Categorie and ColonneTri, not through
// values fixed when it is made. Changing either while lines are present leaves the index in its
// former order until it is rebuilt, which is why DefinirColonneTri rebuilds it and Remplir empties
// the table before changing the category.
TAffichageAssistantExportElevesSCONET::TAffichageAssistantExportElevesSCONET() {
  IndexTri = AjouterIndex(false, [this](const TLigne& a, const TLigne& b) {
    int r = 0;
    auto nom = [&] { return ComparerChaines(a.Nom, b.Nom, r); };
    auto prenom = [&] { return ComparerChaines(a.Prenom, b.Prenom, r); };
    // The dates of category 5 sort by their day, not by their text.
    auto t1 = [&] {
      return Categorie == 5 ? ComparerCardinaux(a.Valeur1, b.Valeur1, r) : ComparerChaines(a.Texte1, b.Texte1, r);
    };
    auto t2 = [&] { return ComparerChaines(a.Texte2, b.Texte2, r); };
    // Each chain stops at the first comparison that settles the order and leaves its result in r;
    // 0 remains when all four are equal. With the default column, two lines named Martin are
    // ordered by first name, then by the information columns.
    switch (ColonneTri) {
      case 1: (void)(prenom() || nom() || t1() || t2()); break;
      case 2: (void)(t1() || t2() || nom() || prenom()); break;
      case 3: (void)(t2() || t1() || nom() || prenom()); break;
      default: (void)(nom() || prenom() || t1() || t2()); break;
    }
    return r;
  });
  // A second index on the record number, independent of the chosen sort column.
  IndexNumero = AjouterIndex(true, [](const TLigne& a, const TLigne& b) {
    int r = 0;
    (void)ComparerCardinaux(a.Numero, b.Numero, r);
    return r;
  });
}

// Reads the record afresh and builds its line for the current category, so the same record gives
// different texts and checks from one category to another. Nothing is written to the base.
TypeAffichageExportElevesSCONET TAffichageAssistantExportElevesSCONET::ConstruireLigne(TNetBase* base,
                                                                                       std::uint32_t n) const {
  TLigne l;
  const std::uint8_t c = Categorie;
  if (CategorieDEleves(c)) {
    TypeEleve e;
    // An unreadable record returns the line before its number is set. The other methods pass over
    // a line whose Numero is 0.
    if (!TEleve::LireArticle(base, n, e)) return l;
    l.Numero = n;
    l.Nom = LireTexteCourt(&e.Nom);
    l.Prenom = LireTexteCourt(&e.Prenom);
    l.Categorie = c;
    // Shared by the references to another list: the stored number goes in Valeur1 for later
    // choices, its label in Texte1, and the check becomes the Invalide mark.
    auto reference = [&](TListeSconet liste, std::uint32_t v, bool valide) {
      l.Valeur1 = v;
      l.Texte1 = TAffC::Libelle(base, liste, v);
      l.Invalide = valide ? 0 : 1;
    };
    switch (c) {
      case 1:
        l.Texte1 = LireTexteCourt(&e.NumeroNational);
        // The check applies to the text as displayed, read from the record's short text.
        l.Invalide = TAffC::NumeroNationalValide(l.Texte1) ? 0 : 1;
        break;
      case 5:
        // Drops the time of day and turns a date that is zero or negative into 0: 40179.75 gives
        // 40179, and 0 gives an empty text marked invalid.
        l.Valeur1 = e.Date > 0 ? static_cast<std::uint32_t>(std::floor(e.Date)) : 0;
        l.Texte1 = texteDate(l.Valeur1);
        l.Invalide = l.Valeur1 == 0;
        break;
      case 6: reference(TListeSconet::Pays, e.PaysNaissance, TAffC::PaysEleveValide(base, e.PaysNaissance)); break;
      case 7:
        // The negation matters: this check answers true when there is a problem, the reverse of
        // the ones ending in Valide. It judges the town together with the country of birth.
        reference(TListeSconet::Ville, e.VilleNaissance,
                  !TAffC::VerifierVilleNaissance(base, e.VilleNaissance, e.PaysNaissance));
        // The country is shown nowhere for this category, but ChoixDe hands it over as the context
        // for choosing a town.
        l.Valeur2 = e.PaysNaissance;
        l.Texte2 = TAffC::Libelle(base, TListeSconet::Pays, e.PaysNaissance);
        break;
      case 8: reference(TListeSconet::Pays, e.PaysNat, TAffC::PaysEleveValide(base, e.PaysNat)); break;
      case 9: {
        // The regime is taken from the first entry of the schooling data.
        const std::uint32_t r = e.InfosScolarite[0].Regime;
        reference(TListeSconet::Regime, r, TAffC::RegimeValide(base, r));
        break;
      }
      case 11: reference(TListeSconet::Provenance, e.Provenance, TAffC::ProvenanceValide(base, e.Provenance)); break;
      case 13:
        reference(TListeSconet::Etablissement, e.NumeroDefautEtablissement,
                  TAffC::EtablissementValide(base, e.NumeroDefautEtablissement));
        break;
      // The other student categories show the names alone and get no validity mark here; for 3 and
      // 4, Corriger sets it after a correction.
      default: break;
    }
    return l;
  }
  // From here on the number is that of a guardian.
  TypeResponsable r;
  if (!TAccesResponsables::LireArticle(base, n, r)) return l;
  l.Numero = n;
  l.Nom = LireTexteCourt(&r.Nom);
  l.Prenom = LireTexteCourt(&r.Prenoms);
  l.Categorie = c;
  if (c == 16) {
    l.Valeur1 = r.Civilite;
    l.Texte1 = libelleCivilite(base, r.Civilite);
    // Judged on the label, not on the number, so a guardian with no title is tested with an empty
    // text.
    l.Invalide = TAffC::CiviliteValide(l.Texte1) ? 0 : 1;
  } else if (situationProfession(c)) {
    l.Valeur1 = r.Situation;
    l.Texte1 = TAffC::Libelle(base, TListeSconet::Situation, r.Situation);
    l.Valeur2 = r.Profession;
    l.Texte2 = TAffC::Libelle(base, TListeSconet::Profession, r.Profession);
    // One check covers the pair and returns 0 when they agree, so correcting either cell can clear
    // the mark for the whole line.
    l.Invalide = TAffC::VerifierProfession(base, r.Profession, r.Situation) != 0;
  }
  return l;
}

void TAffichageAssistantExportElevesSCONET::Remplir(TNetBase* base, std::uint8_t categorie,
                                                    const std::vector<std::uint32_t>& numeros) {
  // The order counts: the table is emptied while the old category still holds, then the new one is
  // set, because both the sort and ConstruireLigne read it for the lines added below.
  Vider();
  Categorie = categorie;
  static const std::pair<std::uint8_t, const char*> titres[] = {
      {1, "N° National"}, {5, "Date de naissance"}, {6, "Pays de naissance"}, {7, "Ville de naissance"},
      {8, "Nationalité"}, {9, "Régime"},           {11, "Provenance"},       {13, "Etablissement"},
      {16, "Civilité"}};
  // A category without an entry in the list must not keep the headings of the previous one.
  TitreInfo1.clear();
  TitreInfo2.clear();
  for (const auto& [c, t] : titres)
    if (c == categorie) TitreInfo1 = t;
  if (situationProfession(categorie)) {
    TitreInfo1 = "Situation";
    TitreInfo2 = "Profession";
  }
  std::uint32_t p = 0;
  // The lines follow the sort index, not the order of the given numbers. The position returned in
  // p is not needed.
  for (std::uint32_t n : numeros) (void)Ajouter(ConstruireLigne(base, n), p);
}

// Rebuilds the lines in place from the base. Their positions do not change, which lets
// AppliquerCommande find the selected rows again afterwards.
void TAffichageAssistantExportElevesSCONET::Relire(TNetBase* base) {
  auto it = CreerIterateur();
  while (it->Suivant()) {
    const TLigne* l = Article(it->Numero());
    if (l != nullptr && l->Numero != 0) (void)Modifier(it->Numero(), ConstruireLigne(base, l->Numero));
  }
}

void TAffichageAssistantExportElevesSCONET::DefinirColonneTri(std::int32_t colonne) {
  // 0 is the name, 1 the first name, 2 and 3 the information columns; another value sorts like 0.
  // The index must be rebuilt for the new column to count.
  ColonneTri = colonne;
  (void)IndexTri->Reconstruire();
}

// ---- The window's model

void TModeleCorrectionInfosSconet::Initialiser(std::uint8_t categorie, const std::vector<std::uint32_t>& numeros) {
  // The lines are in place before the sort is reset to the name, so that a column chosen for an
  // earlier list does not carry over.
  Table.Remplir(Base, categorie, numeros);
  Table.DefinirColonneTri(0);
  // Counts the numbers received, not the lines of the table; it chooses the singular or plural
  // opening of the explanation.
  NombreDonne = numeros.size();
}

std::string TModeleCorrectionInfosSconet::Titre() const {
  const std::uint8_t c = Table.Categorie;
  // Guards the array access below: an unknown category gets a general title.
  if (c > 30) return TexteRessource(RS_TAutre);
  const TTextesCategorie& t = textes[c];
  return t.Suffixe ? TexteRessource(RS_Correction) + " " + TexteRessource(*t.Titre) : TexteRessource(*t.Titre);
}

std::string TModeleCorrectionInfosSconet::Explication() const {
  const std::uint8_t c = Table.Categorie;
  if (c > 30) return TexteRessource(RS_Indefinie);
  const TTextesCategorie& t = textes[c];
  // The two address texts come first because their entries hold a null Explication; the test on
  // the next line then leaves category 0 as the empty case.
  const char* adresse = c == 22 ? texteAdresseResponsable : c == 26 ? texteAdresseEleve : nullptr;
  if (t.Explication == nullptr && adresse == nullptr) return {};
  std::string texte = adresse != nullptr ? std::string(adresse) : TexteRessource(*t.Explication);
  // The second number implies the first. Category 22 is filled with 3 and 5, category 1 with 11
  // alone, and a text without numbers skips the formatting.
  if (t.Nombre2 != 0)
    texte = Formater(texte, {t.Nombre1, t.Nombre2});
  else if (t.Nombre1 != 0)
    texte = Formater(texte, {t.Nombre1});
  // Adds the accepted titles, separated by commas, taken from the same class that checks them, so
  // the text cannot drift from that list.
  if (c == 16) {
    std::string liste;
    for (const std::string& d : TAffC::CivilitesParDefaut()) liste += (liste.empty() ? "" : ", ") + d;
    texte += " : " + liste;
  }
  // Exactly one number given takes the singular; any other count, 0 included, takes the plural.
  if (t.Prefixe) texte = TexteRessource(NombreDonne == 1 ? RS_Un : RS_Plusieurs) + " " + texte;
  return texte;
}

// The two names are shown in every category. One information column joins them where a single
// value is corrected, and two for situation and profession; the other categories list people
// without a value to correct.
std::vector<TColonneAffichee> TModeleCorrectionInfosSconet::Colonnes() const {
  std::vector<TColonneAffichee> colonnes{{"Nom", TColC::Nom, 130}, {"Prenom", TColC::Prenom, 120}};
  const std::uint8_t c = Table.Categorie;
  if (c == 1 || (c >= 5 && c <= 9) || c == 11 || c == 13 || c == 16) colonnes.push_back({"Info1", TColC::Info1, 230});
  if (situationProfession(c)) {
    colonnes.push_back({"Info1", TColC::Info1, 180});
    colonnes.push_back({"Info2", TColC::Info2, 180});
  }
  return colonnes;
}

// Each width is the sum of the column widths plus 17: 130 + 120 + 230 + 17 = 497, and 130 + 120 +
// 180 + 180 + 17 = 627. A change in Colonnes must be carried over here.
int TModeleCorrectionInfosSconet::LargeurListe() const {
  const std::size_t n = Colonnes().size();
  return n == 3 ? 497 : n == 4 ? 627 : 267;
}

// Names can be edited in the four name categories alone, although they are displayed everywhere;
// an information column can be edited whenever it is shown.
bool TModeleCorrectionInfosSconet::Editable(TColC colonne) const {
  if (colonne == TColC::Nom || colonne == TColC::Prenom) return texteOuNom(Table.Categorie);
  for (const TColonneAffichee& c : Colonnes())
    if (c.Colonne == colonne) return true;
  return false;
}

// The greatest number of characters typed in a cell: 30 for a name, 15 for the national number, 0
// for the rest.
int TModeleCorrectionInfosSconet::LongueurEdition(TColC colonne) const {
  if (colonne == TColC::Nom || colonne == TColC::Prenom) return texteOuNom(Table.Categorie) ? 30 : 0;
  return Table.Categorie == 1 && colonne == TColC::Info1 ? 15 : 0;
}

TModeleCorrectionInfosSconet::TChoix TModeleCorrectionInfosSconet::ChoixDe(TColC colonne, const TLigne& ligne,
                                                                         std::uint32_t& contexte) const {
  // Reset first, so a choice that needs no context never receives a stale one.
  contexte = 0;
  if (colonne == TColC::Info2) {
    // Situation and profession serve as context for each other: choosing a profession receives the
    // current situation, and choosing a situation receives the profession.
    contexte = ligne.Valeur1;
    return situationProfession(Table.Categorie) ? TChoix::Profession : TChoix::Aucun;
  }
  if (colonne != TColC::Info1) return TChoix::Aucun;
  switch (Table.Categorie) {
    case 6:
    case 8: return TChoix::Pays;
    case 7: contexte = ligne.Valeur2; return TChoix::Ville;
    case 9: return TChoix::Regime;
    case 11: return TChoix::Provenance;
    case 13: return TChoix::Etablissement;
    case 16: return TChoix::Civilite;
    case 19:
    case 20:
    case 21: contexte = ligne.Valeur2; return TChoix::Situation;
    // Categories 1 and 5 end here: their cell can be edited, but there is no list to choose from.
    default: return TChoix::Aucun;
  }
}

// Returns true once the base has accepted the value and the line has been replaced. A refused
// write leaves the line as it was.
bool TModeleCorrectionInfosSconet::Corriger(int ligne, TColC colonne, const TValeurCorrection& valeur) {
  const std::uint32_t p = Table.PositionALaLigne(ligne);
  const TLigne* l = Table.Article(p);
  // Stops before any write for a row without a record or a cell the category does not open.
  if (l == nullptr || l->Numero == 0 || !Editable(colonne)) return false;
  if (!ecrire(Base, Table.Categorie, colonne, l->Numero, valeur)) return false;
  // The line shows what the base stored (a name cut to its field).
  TLigne nouvelle = Table.ConstruireLigne(Base, l->Numero);
  // ConstruireLigne sets no mark for the name categories, so it is worked out here: the line stays
  // invalid while either name is empty.
  if (texteOuNom(Table.Categorie)) nouvelle.Invalide = nouvelle.Nom.empty() || nouvelle.Prenom.empty();
  return Table.Modifier(p, nouvelle);
}

std::vector<std::string> TModeleCorrectionInfosSconet::CommandesActives() const {
  std::vector<std::string> noms;
  // Names come out in the order of the command table; for category 20 these are the situation and
  // the profession.
  for (const TCommandeCorrection& c : commandes)
    if (commande(c.Nom, Table.Categorie) != nullptr) noms.push_back(c.Nom);
  return noms;
}

TModeleCorrectionInfosSconet::TChoix TModeleCorrectionInfosSconet::ChoixDeCommande(const std::string& nom,
                                                                                  const std::vector<int>& lignes,
                                                                                  std::uint32_t& contexte) const {
  contexte = 0;
  const TCommandeCorrection* c = commande(nom, Table.Categorie);
  if (c == nullptr) return TChoix::Aucun;
  // With several rows selected, the first one alone supplies the context; with none, a blank line
  // stands in.
  const TLigne* premiere = lignes.empty() ? nullptr : Table.Article(Table.PositionALaLigne(lignes.front()));
  return ChoixDe(c->Colonne, premiere != nullptr ? *premiere : TLigne{}, contexte);
}

// Writes one value to the selected rows and returns their new rows, in the order they were given.
std::vector<int> TModeleCorrectionInfosSconet::AppliquerCommande(const std::string& nom, const std::vector<int>& lignes,
                                                                 std::uint32_t valeur) {
  const TCommandeCorrection* c = commande(nom, Table.Categorie);
  std::vector<std::uint32_t> positions;
  // Rows are turned into positions before anything is written, because the reread may move lines
  // in the sort.
  for (int l : lignes) positions.push_back(Table.PositionALaLigne(l));
  // A value of 0 writes nothing, yet the table is still reread. A refused write is not reported:
  // the reread line simply shows what the base holds.
  if (c != nullptr && valeur != 0)
    for (std::uint32_t p : positions)
      if (const TLigne* l = Table.Article(p); l != nullptr && l->Numero != 0)
        (void)ecrire(Base, Table.Categorie, c->Colonne, l->Numero, {{}, valeur});
  // One reread after all the writes, instead of one per record.
  Table.Relire(Base);
  std::vector<int> nouvelles;
  for (std::uint32_t p : positions) nouvelles.push_back(Table.LigneDePosition(p));
  return nouvelles;
}

// Makes the marks in the base match the chosen people, then returns 11 for students or 12 for
// guardians.
int TModeleCorrectionInfosSconet::Extraire(const std::vector<int>& lignes, bool tous) {
  const bool eleves = Eleves();
  auto marquer = [&](std::uint32_t n, bool v) {
    (void)(eleves ? SetExtraitEleve(Base, n, v) : SetExtraitResponsable(Base, n, v));
  };
  // Earlier marks are cleared over the whole table of that kind, not just over the displayed
  // lines; otherwise people marked before would stay in the extraction. The other kind keeps its
  // marks.
  parcourirTable(eleves ? TEleve::Table(Base) : TAccesResponsables::Table(Base), [&](std::uint32_t n) { marquer(n, false); });
  // With tous set, the selected rows are ignored and the lines of the table are marked instead.
  if (tous) {
    auto it = Table.CreerIterateur();
    while (it->Suivant())
      if (const TLigne* l = Table.Article(it->Numero()); l != nullptr && l->Numero != 0) marquer(l->Numero, true);
  } else {
    for (int ligne : lignes)
      if (const TLigne* l = Table.Article(Table.PositionALaLigne(ligne)); l != nullptr && l->Numero != 0)
        marquer(l->Numero, true);
  }
  return eleves ? 11 : 12;
}

std::vector<int> TModeleCorrectionInfosSconet::Trier(const std::string& colonne, const std::vector<int>& lignes) {
  std::vector<std::uint32_t> positions;
  // Positions are taken before the sort and turned back into rows after it, so the selection
  // follows the people: one selected at row 0 may be returned at row 4.
  for (int l : lignes) positions.push_back(Table.PositionALaLigne(l));
  static const std::pair<const char*, int> colonnes[] = {{"Nom", 0}, {"Prenom", 1}, {"Info1", 2}, {"Info2", 3}};
  // A column name missing from the list leaves the sort untouched. The direction is not reversed
  // when the same column is asked for again.
  for (const auto& [nom, rang] : colonnes)
    if (colonne == nom) Table.DefinirColonneTri(rang);
  std::vector<int> nouvelles;
  for (std::uint32_t p : positions) nouvelles.push_back(Table.LigneDePosition(p));
  return nouvelles;
}

}  // namespace brevanor
