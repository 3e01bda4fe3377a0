/*
 * Builds the fixed catalogue of DBF tables that an export writes, each entry giving a file name, a
 * source genre, the index that orders its rows, optional row filters and a list of columns. A
 * column is either a plain field description or a calculation that receives the export and the
 * current row and returns a number, a text, a date or a blank. Most calculations follow references
 * from the row, by record number, and turn the result into the rank or ident under which the other
 * table is written, so the files can be joined. Tables whose columns depend on the base, or run
 * over the weeks, build their list at run time through ChampsVariables. The declarations are
 * gathered in one array, which CatalogueNotes hands out, and all of them rely on names and arrays
 * that live as long as the program.
 */
#include "exchange/gradebook/CatalogueNotes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>

#include "core/objects/Traduction.h"
#include "core/services/Qo.h"
#include "model/absences/MotifsAbsence.h"
#include "model/courses/Classes.h"
#include "model/courses/Effectifs.h"
#include "model/establishment/GroupesCours.h"
#include "model/orders/Genres.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Etablissements.h"
#include "model/reference/classparts/Groupes.h"
#include "model/settings/DemiPensionAcces.h"
#include "model/settings/HeuresPlaces.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

namespace {

using V = TValeurNotes;
using E = TExportNotes;
using L = TLigneNotes;

// --- Filters of the establishment restriction ---

bool catClasseDeLEtablissement(const E& e, const L& l) {
  // The row's own establishment reference is compared with the one the export is restricted to.
  // The indirect filters below end here once they have reached the class, so a class and the rows
  // that hang on it are judged by the same test.
  return ReferenceDuChamp(l, "NumeroEtablissement") == e.Etablissement;
}
// Judges a row by the class it names in NumeroClasse. A reference that leads to no record gives a
// null Article, and the row is then refused: without a class nothing ties it to the establishment.
// Partitions and subject constraints use this directly.
bool catClasseReferencee(const E& e, const L& l) {
  const L classe = LigneReferencee(l, "NumeroClasse");
  return classe.Article != nullptr && catClasseDeLEtablissement(e, classe);
}
// One step further than the class filter: a class part names its partition, the partition names
// its class, and the class names the establishment. A break anywhere in that chain refuses the
// part, so no part is kept whose partition would be dropped by catClasseReferencee.
bool catPartitionReferencee(const E& e, const L& l) {
  const L partition = LigneReferencee(l, "NumeroPartition");
  return partition.Article != nullptr && catClasseReferencee(e, partition);
}
bool catClasseReferenceeParClasse(const E& e, const L& l) {
  const L classe = LigneReferencee(l, "Classe");
  return classe.Article != nullptr && catClasseDeLEtablissement(e, classe);
}
// A group has no single class to follow, so membership is asked of the group access class by
// record number: one class of the establishment is enough to keep the group.
bool catGroupeDeLEtablissement(const E& e, const L& l) {
  return TAccesGroupes::AUneClasseDEtablissement(e.Base, l.Numero, e.Etablissement);
}
// Keeps the one establishment record whose number is that of the restriction.
bool catEtablissementCourant(const E& e, const L& l) { return l.Numero == e.Etablissement; }

// --- Values of the tables' own ---

template <std::uint8_t Genre>
V catEffectif(const E& e, const L& l) {
  // Genre is fixed by the column that uses this: 1 for groups, 2 for classes, 3 for class parts
  // and 4 for rooms, where the same figure fills CAPACITE. The numbers are positions in the genre
  // list of catRessource, in which 0 is the teacher, so they must change together.
  return V::DeNombre(EffectifRessourceNumero(e.Base, Genre, l.Numero));
}
V catNomGroupe(const E&, const L& l) {
  // NomMORVANE wins when it is filled in; the ordinary Nom is only the fallback for an empty one.
  // The test is on the empty text, so a group whose two names are both empty is written with an
  // empty name.
  std::string nom = TexteDuChamp(l, "NomMORVANE");
  return V::DeTexte(nom.empty() ? TexteDuChamp(l, "Nom") : nom);
}
template <std::uint32_t Bit>
V catDemiPension(const E&, const L& l) {
  // The day set is one bit per day in a single number, and each DEMIP column picks its own bit.
  // The field is made an integer first because a shift needs one. With 21, binary 10101, bits 0, 2
  // and 4 are set, so DEMIP_1, DEMIP_3 and DEMIP_5 hold 1 and the other days 0.
  return V::DeNombre((static_cast<std::uint32_t>(NombreDuChamp(l, "JoursConcernesDemiPension")) >> Bit) & 1u);
}

// --- Reference data ---

constexpr std::array catMatiere{RangPropreN("IDENT", 6), TexteN("CODE", 6, "Code"), TexteN("LIBELLE", 30, "Libelle"),
                                PasN("MH", 10, "MaxHeures"), SigneN("COULEUR", 10, "CouleurMatiere")};
constexpr std::array catCivilite{RangPropreN("IDENT", 6), TexteN("NOM", 5, "Libelle")};
// Cities are identified by IdentPropreN and not by a rank, and the IVILLE columns of the other
// tables use IdentN to match. Changing one side alone would break the link between the files.
constexpr std::array catVille{IdentPropreN("IDENT", 6), TexteN("LIBELLE", 30, "Libelle"),
                              TexteN("CODEDPT", 3, "CodeDepartement"), TexteN("CODECOMINS", 5, "CodeCommuneInsee")};
// One layout shared by professions, situations, exit reasons, origins, student statuses, family
// links and regimes. Only the width of CODEGEP differs, 1 or 2 characters, hence the template
// parameter; any other change made here reaches all of those files.
template <std::uint8_t LargeurCode>
constexpr std::array catListe{IdentPropreN("IDENT", 10), TexteN("LIBL", 40, "LibelleLong"),
                              TexteN("LIBC", 10, "LibelleCourt"), TexteN("CODEGEP", LargeurCode, "CodeGEP")};
constexpr std::array catProfessionSituation{IdentPropreN("IDENT", 10), IdentN("PROFESSION", 10, "NumeroProfession"),
                                            IdentN("SITUATION", 10, "NumeroSituation")};
constexpr std::array catDiscipline{RangPropreN("IDENT", 6), TexteN("CODE", 8, "Nom"), TexteN("LIBELLE", 15, "Libelle")};
constexpr std::array catSite{RangPropreN("IDENT", 6), TexteN("LIBELLE", 30, "Nom")};
// The last argument of RangPropreN is the index the rank is taken in. It has to equal the Index of
// the table declaration, 4 here, and the index given by the PONDERAT columns that refer to a
// weighting; otherwise those columns would point at other rows.
constexpr std::array catPonderation{RangPropreN("IDENT", 6, 4), NombreN("NUMERATEUR", 17, "Numerateur"),
                                    NombreN("DENOMINAT", 17, "Denominateur"), NombreN("VALEUR", 17, "Valeur")};
constexpr std::array catAlternance{RangPropreN("IDENT", 6), TexteN("CODE", 3, "Code"),
                                   NombreN("NUMERATEUR", 2, "Numerateur")};
// The 52 weeks, "A" for those of the first fortnight.
std::uint32_t catSemaines(const E&) { return 52; }
// There is no source genre behind this table: its rows are only numbers counted from 0, so row 0
// is week 1 and row 51 is week 52. Both columns add 1 before they use the number.
constexpr std::array catPeriode{
    CalculN("IDENT", 'N', 6, [](const E&, const L& l) { return V::DeNombre(l.Numero + 1); }),
    CalculN("PERIODE", 'C', 1, [](const E& e, const L& l) {
      // The week belongs to "A" when the base's domain of frequency 1 contains it. When the export
      // has no base information the test is false before the domain is read, and every week comes
      // out as "B".
      const bool q1 =
          e.Infos != nullptr && DomaineFrequence(*e.Infos, 1).Contient(static_cast<std::int32_t>(l.Numero + 1));
      return V::DeTexte(q1 ? "A" : "B");
    })};
constexpr std::array catModalite{RangPropreN("IDENT", 6), TexteN("CODE", 2, "Code"), TexteN("LIBELLE", 15, "Libelle")};
constexpr std::array catNiveau{RangPropreN("IDENT", 6), TexteN("LIBELLE", 10, "Libelle")};
constexpr std::array catLibelleCours{RangPropreN("IDENT", 6), TexteN("LIBELLE", 32, "Libelle")};

// --- Resources ---

constexpr std::array catGroupe{RangPropreN("IDENT", 6), CalculN("NOM", 'C', 16, catNomGroupe),
                               CalculN("EFFECTIF", 'N', 4, catEffectif<1>), RangN("NIVEAU", 6, "NumeroNiveau")};
// Field paths are followed by the reader: "NumeroEtablissement>NumeroRNE" goes through the class's
// establishment reference and reads the code there. Column names here and below stay within ten
// characters, the limit of the DBF format, which is why many are cut short.
constexpr std::array catClasse{RangPropreN("IDENT", 6),
                               TexteN("NOM", 16, "Nom"),
                               CalculN("EFFECTIF", 'N', 3, catEffectif<2>),
                               RangN("NIVEAUCP", 2, "NumeroNiveau"),
                               RangN("PPRINCIP1", 6, "NumeroProfPrincipal"),
                               RangN("PPRINCIP2", 6, "NumeroProfPrincipal2"),
                               PasN("MH", 10, "MaxHeuresParJour"),
                               PasN("MHM", 10, "MaxHeuresMatin"),
                               PasN("MHS", 10, "MaxHeuresApresMidi"),
                               TexteN("INFOS", 40, "Infos"),
                               NombreN("NCAL", 6, "NumeroCalendrier"),
                               TexteN("NRNE", 8, "NumeroEtablissement>NumeroRNE"),
                               NombreN("JECAUPLTOT", 6, "JoursEcourtesMatin"),
                               NombreN("NHECPLTOT", 6, "HeuresEcourteesMatin"),
                               NombreN("JECPLTARD", 6, "JoursEcourtesApresMidi"),
                               NombreN("NHECPLTARD", 6, "HeuresEcourteesApresMidi"),
                               CalculN("DEMIP_1", 'N', 1, catDemiPension<0>),
                               CalculN("DEMIP_2", 'N', 1, catDemiPension<1>),
                               CalculN("DEMIP_3", 'N', 1, catDemiPension<2>),
                               CalculN("DEMIP_4", 'N', 1, catDemiPension<3>),
                               CalculN("DEMIP_5", 'N', 1, catDemiPension<4>),
                               CalculN("DEMIP_6", 'N', 1, catDemiPension<5>),
                               CalculN("DEMIP_7", 'N', 1, catDemiPension<6>)};
// The column CLASSE holds the class's rank, not its name; parts in turn hold the rank of their
// partition, so a part is tied to its class in two joins.
constexpr std::array catPartition{RangPropreN("IDENT", 6), TexteN("NOM", 12, "Nom"),
                                  RangN("CLASSE", 6, "NumeroClasse")};
constexpr std::array catPartie{RangPropreN("IDENT", 6), TexteN("NOM", 16, "Nom"),
                               CalculN("EFFECTIF", 'N', 3, catEffectif<3>), DrapeauN("HENS", "HorsEnseignement"),
                               RangN("PARTITION", 6, "NumeroPartition")};
constexpr std::array catSalle{RangPropreN("IDENT", 6),
                              TexteN("NOM", 15, "Nom"),
                              CalculN("CAPACITE", 'N', 3, catEffectif<4>),
                              RangN("SITE", 6, "Site"),
                              NombreN("NBOCCUR", 5, "NombreDOccurences"),
                              TexteN("INFOS", 40, "Infos")};

// --- Teachers: the (I) fields from the teacher's information record, none without one; the
// internet password is never exported (passwords exist only as hashes), the stored login is
// written as stored.

#define BV_INFO(champ) "<INFOSPROFESSEUR.Professeur>" champ
// Same bit picking as catDemiPension, and from a field of the same name, but on the teacher's own
// record: bit 0 goes to DEMIP_1 and bit 6 to DEMIP_7.
template <std::uint32_t Bit>
V catDemiJours(const E&, const L& l) {
  return V::DeNombre((static_cast<std::uint32_t>(NombreDuChamp(l, "JoursConcernesDemiPension")) >> Bit) & 1u);
}
// The support is not on the teacher's record, so the lookup runs backwards: it searches
// INFOSPROFESSEUR for the record whose Professeur field names this teacher.
V catSupport(const E& e, const L& l) {
  const L info = LigneReferencante(e, l, "INFOSPROFESSEUR", "Professeur");
  // A teacher without an information record gets a blank. Without this exit the enumeration would
  // be read from a row that does not exist.
  if (info.Article == nullptr) return V::Blanc();
  // A value outside the list of texts takes the separate "other" text given as last argument, so
  // an existing record still yields a readable support.
  return V::DeTexte(TexteEnumerationNotes(TextesSupportProfesseur,
                                          static_cast<std::uint32_t>(NombreDuChamp(info, "Support")),
                                          TexteSupportProfesseurAutre));
}
// Two kinds of source are mixed here: plain names are read on the teacher, while BV_INFO puts a
// "<TABLE.Field>" prefix before the name, which reads the field on the record that refers back to
// the teacher. BlancN keeps the place of MDPINTERNT in the layout without reading any field.
constexpr std::array catProfesseur{RangPropreN("IDENT", 6),
                                   RangN("CIVILITE", 6, "NumeroCivilite"),
                                   TexteN("NOM", 30, "Nom"),
                                   TexteN("PRENOM", 16, "Prenom"),
                                   TexteN("ABREVIAT", 5, "AbreviationNom"),
                                   DureeN("QUOTITE", 6, "QuotiteService"),
                                   DureeN("QUOTITEAN", 6, "QuotiteAnnuelle"),
                                   DureeN("AHE", 6, "AHE"),
                                   TexteN("NUMIND", 10, "NumeroIndividu"),
                                   RangN("DISCIPLINE", 6, "NumeroDiscipline"),
                                   PasN("MH", 10, "MaxHeuresParJour"),
                                   PasN("MHM", 10, "MaxHeuresMatin"),
                                   PasN("MHS", 10, "MaxHeuresApresMidi"),
                                   NombreN("JLG", 2, "JoursLibresGarantis"),
                                   NombreN("DJLG", 2, "DemiJoursLibresGarantis"),
                                   TexteN("STATUT", 12, "NumeroStatut>Libelle"),
                                   TexteN("INFOSPROF", 40, "Infos"),
                                   DureeN("HSMAX", 10, "MaxHeuresServices"),
                                   NombreN("NBOCCUR", 5, "NombreDOccurences"),
                                   NombreN("DJABS", 2, "DemiJourneesAbsence"),
                                   DrapeauN("REMPLACANT", "RemplacantPotentiel"),
                                   DureeN("DECHARGE", 6, "Decharge"),
                                   TexteN("EMAIL", 60, "EMail"),
                                   DateN("DATENAIS", "DateNaissance"),
                                   TexteN("LIEUNAIS", 30, "LieuNaissance"),
                                   DrapeauN("ACCEPTESMS", "AccepteSMS"),
                                   TexteN("JEUNEFILLE", 30, BV_INFO("NomJeuneFille")),
                                   TexteN("ADRESSE1", 32, BV_INFO("Adresse1")),
                                   TexteN("ADRESSE2", 32, BV_INFO("Adresse2")),
                                   TexteN("ADRESSE3", 32, BV_INFO("Adresse3")),
                                   TexteN("ADRESSE4", 32, BV_INFO("Adresse4")),
                                   TexteN("CODEPOSTAL", 5, BV_INFO("CodePostal")),
                                   IdentN("IVILLE", 6, BV_INFO("Ville")),
                                   IdentN("IPAYS", 6, BV_INFO("Pays")),
                                   TexteN("NUMEROTEL1", 20, BV_INFO("NumeroTel1")),
                                   TexteN("NUMEROTEL2", 20, BV_INFO("NumeroTel2")),
                                   TexteN("NUMINSEE", 13, "NumeroInsee"),
                                   TelQuelN("LOGINCRYPT", 37, BV_INFO("LoginCrypte")),
                                   BlancN("MDPINTERNT", 'C', 17),
                                   DrapeauN("MASQUERMDP", BV_INFO("MasquerMDPInternet")),
                                   DrapeauN("TRAVDEMIJ", "TravailEnDemiJournee"),
                                   NombreN("MAXMATTRAV", 4, "MaxMatinsTravailles"),
                                   NombreN("MAXAMTRAV", 4, "MaxApresMidisTravailles"),
                                   NombreN("NBHEURESP1", 6, "NombreHeuresP1"),
                                   TexteN("DIPLOME", 60, "Diplome"),
                                   IdentN("IETABVS", 6, "NumeroEtablissementVS"),
                                   DureeN("DURCOMPSER", 8, "DureeComplementaireService"),
                                   TexteN("COMMENT", 255, "Commentaire"),
                                   DateN("DATEECHELO", "DateEntreeEchelon"),
                                   NombreN("NOTEINSPE", 6, "NoteInspection"),
                                   TexteN("NOMINSPECT", 60, "NomInspecteur"),
                                   IdentN("IMATPREF", 6, "NumeroMatierePref"),
                                   NombreN("JECAUPLTOT", 6, "JoursEcourtesMatin"),
                                   NombreN("NHECPLTOT", 6, "HeuresEcourteesMatin"),
                                   NombreN("JECPLTARD", 6, "JoursEcourtesApresMidi"),
                                   NombreN("NHECPLTARD", 6, "HeuresEcourteesApresMidi"),
                                   CalculN("DEMIP_1", 'N', 1, catDemiJours<0>),
                                   CalculN("DEMIP_2", 'N', 1, catDemiJours<1>),
                                   CalculN("DEMIP_3", 'N', 1, catDemiJours<2>),
                                   CalculN("DEMIP_4", 'N', 1, catDemiJours<3>),
                                   CalculN("DEMIP_5", 'N', 1, catDemiJours<4>),
                                   CalculN("DEMIP_6", 'N', 1, catDemiJours<5>),
                                   CalculN("DEMIP_7", 'N', 1, catDemiJours<6>),
                                   IdentN("IGRADE", 6, BV_INFO("Grade")),
                                   NombreN("ECHGRADE", 6, BV_INFO("EchelonGrade")),
                                   IdentN("IMODAFFECT", 6, BV_INFO("ModaliteAffectation")),
                                   IdentN("IMODSERVIC", 6, BV_INFO("ModaliteService")),
                                   IdentN("IFONCTPROF", 6, BV_INFO("FonctionProf")),
                                   IdentN("INATSUPPOR", 6, BV_INFO("NatureSupport")),
                                   IdentN("IDISCRECRU", 6, BV_INFO("Discipline")),
                                   CalculN("SUPPORT", 'C', 11, catSupport),
                                   DateN("DATEGRADE", BV_INFO("DateGrade")),
                                   DateN("DATEAFFECT", BV_INFO("DateAffectation")),
                                   DateN("DATEINSPEC", BV_INFO("DateInspection"))};
#undef BV_INFO

// --- Relations of classes and teachers ---

V catContrainte(const E&, const L& l) {
  // The stored kind is an index into the list of translation keys.
  const auto genre = static_cast<std::uint32_t>(NombreDuChamp(l, "_Incompatibilite"));
  // The size test must come before the array is indexed. A kind the list does not know gives a
  // blank, so a value added to the base first appears as an empty INCOMP until a key is added for
  // it.
  return genre < ClesContrainteMatiereClasse.size() ? V::DeTexte(TexteTraduit(ClesContrainteMatiereClasse[genre]))
                                                    : V::Blanc();
}
constexpr std::array catContrainteMatiereClasse{
    RangPropreN("IDENT", 6), RangN("CLASSE", 6, "NumeroClasse"), RangN("MATIERE1", 6, "NumeroMatiere1"),
    RangN("MATIERE2", 6, "NumeroMatiere2"), CalculN("INCOMP", 'C', 15, catContrainte)};
constexpr std::array catProfMatiere{RangPropreN("IDENT", 6), RangN("PROFESSEUR", 6, "Professeur"),
                                    RangN("MATIERE", 6, "Matiere"), DrapeauN("PRINCIP", "MatierePrincipale")};
// Rows and ranks both use index 5 here: the argument 5 and the Index of tProfNiveau go together.
constexpr std::array catProfNiveau{RangPropreN("IDENT", 6, 5), RangN("PROFESSEUR", 6, "Professeur"),
                                   RangN("NIVEAU", 6, "Niveau")};
constexpr std::array catProfsIncompatibles{RangPropreN("IDENT", 6), RangN("PROF1", 6, "Professeur1"),
                                           RangN("PROF2", 6, "Professeur2")};

// --- Students ---

// The student's resources of a genre (1 groups, 2 classes), in record order.
std::vector<std::uint32_t> catRessourcesEleve(const E& e, std::uint32_t eleve, std::uint32_t genre) {
  // An empty vector is the answer for every dead end, be it a missing table, a table without
  // cursor or a student without links. Callers therefore test only for emptiness or size and need
  // no separate error case.
  std::vector<std::uint32_t> ressources;
  TNetGenre* t = TableDuGenre(e.Base, "RELATIONRESSOURCEELEVE");
  if (t == nullptr || t->Curseur() == nullptr) return ressources;
  // Referencants gives the link records whose Eleve field names the student, so the relation table
  // is not scanned whole for each student.
  for (const std::uint32_t n : e.Referencants("RELATIONRESSOURCEELEVE", "Eleve", eleve)) {
    // A row is made by hand from the table, the record number and the record's place in the
    // cursor, because the field readers work on such a row and not on a bare number.
    const L lien{t, n, TypeQo::ArticleEnPlace(t->Curseur(), n)};
    // The same relation holds groups and classes alike. The genre must be checked before Ressource
    // is used, as a group and a class can bear the same record number.
    if (static_cast<std::uint32_t>(NombreDuChamp(lien, "GenreRessource")) == genre)
      ressources.push_back(static_cast<std::uint32_t>(NombreDuChamp(lien, "Ressource")));
  }
  // Sorting by resource number makes the result independent of the order in which the links are
  // found. The group columns count on it: they call this again for every column, and the k-th
  // entry must be the same resource each time.
  std::sort(ressources.begin(), ressources.end());
  return ressources;
}
// Gives the student's group number rang, counted from 1, as its rank among the groups. For a
// student with groups 4, 9 and 15, rang 2 gives the rank of group 9, and rang 4 gives a blank.
V catGroupeEleve(const E& e, const L& l, std::int32_t rang) {
  const auto groupes = catRessourcesEleve(e, l.Numero, 1);
  // Both ends are tested before the subtraction below: a rang of 0 would otherwise wrap round to a
  // huge index, and a rang past the last group would read beyond the vector.
  if (rang < 1 || static_cast<std::size_t>(rang) > groupes.size()) return V::Blanc();
  // A record number means nothing outside the base, so the rank in the group table is written. The
  // call gets the table, the number and the index but no filter, so the rank does not depend on
  // which groups the restriction leaves in the file.
  return V::DeNombre(RangDansIndex(TableDuGenre(e.Base, "GROUPE"), groupes[static_cast<std::size_t>(rang - 1)], 3));
}
// The column has room for one class. With several, the one with the lowest record number is taken,
// since catRessourcesEleve returns them sorted; a student without class gets a blank, not 0.
V catClasseEleve(const E& e, const L& l) {
  const auto classes = catRessourcesEleve(e, l.Numero, 2);
  if (classes.empty()) return V::Blanc();
  return V::DeNombre(RangDansIndex(TableDuGenre(e.Base, "CLASSE"), classes.front(), 3));
}
// Joins the city's name and its department code, as in "Lyon (69)". The column is 36 wide, which
// is exactly what ZOK_VILLE's widths need: 30 for the name, 2 for the space and opening bracket, 3
// for the code and 1 for the closing bracket.
V catLieuNaissance(const E&, const L& l) {
  const L ville = LigneReferencee(l, "VilleNaissance");
  if (ville.Article == nullptr) return V::Blanc();
  const std::string nom = TexteDuChamp(ville, "Libelle"), departement = TexteDuChamp(ville, "CodeDepartement");
  // Without a department code the brackets are left out too, so no empty pair follows the name.
  return V::DeTexte(departement.empty() ? nom : nom + " (" + departement + ")");
}
// Turns the first five characters of the default establishment's code into a number, or into 0
// when they are not five digits. "0123456A" is cut to "01234" and gives 1234: leading zeros are
// lost, as the column is numeric.
V catNumeroEtablissement(const E&, const L& l) {
  // Taking a substring from position 0 is valid even on an empty text, so a student without
  // default establishment passes through here without a special case.
  const std::string code = TexteDuChamp(l, "NumeroDefautEtablissement>NumeroRNE").substr(0, 5);
  std::uint32_t n = 0;
  for (const char c : code) {
    // One character that is not a digit rejects the whole code; a partly read number is not
    // written. "12A45678" gives 0, not 12.
    if (c < '0' || c > '9') return V::DeNombre(0);
    n = n * 10 + static_cast<std::uint32_t>(c - '0');
  }
  // A code shorter than five characters reaches this point with digits only, so its length must
  // still be checked. Five digits make at most 99999, which fits both the variable and the column
  // of width 6.
  return V::DeNombre(code.size() == 5 ? n : 0);
}
// Literals for the columns that are present in every export. A column description keeps only a
// pointer to its name, so the names need storage that outlives it; string literals provide that
// without any allocation.
constexpr std::array<const char*, 20> catNomsGroupes{"IG1",  "IG2",  "IG3",  "IG4",  "IG5",  "IG6",  "IG7",
                                                     "IG8",  "IG9",  "IG10", "IG11", "IG12", "IG13", "IG14",
                                                     "IG15", "IG16", "IG17", "IG18", "IG19", "IG20"};
// Produces the eight columns of one school-record block, with k pasted into both the column name
// and the field name: for 0, IMEF_0 reads "InfosScolarite0.MEF". The expansion is a list separated
// by commas, made to stand inside an array initialiser, so it must not end with a comma of its
// own.
#define BV_SCO(k)                                                                                             \
  IdentN("IMEF_" #k, 10, "InfosScolarite" #k ".MEF"), DrapeauN("RED_" #k, "InfosScolarite" #k ".Redoublant"), \
      IdentN("REGIME_" #k, 10, "InfosScolarite" #k ".Regime"),                                                \
      IdentN("REGSORT_" #k, 10, "InfosScolarite" #k ".RegimeSortie"),                                         \
      IdentN("STATUT_" #k, 10, "InfosScolarite" #k ".StatutEleve"),                                           \
      DateN("DEBSCO_" #k, "InfosScolarite" #k ".DateDebutScolarite"),                                         \
      DateN("FINSCO_" #k, "InfosScolarite" #k ".DateFinScolarite"),                                           \
      TexteN("CLASSE_" #k, 16, "InfosScolarite" #k ".NomClasse")
// The student columns are cut in two constant halves because the group columns, whose number is
// known only at run time, stand between them. What comes before the groups belongs here, the rest
// in catEleveFin.
constexpr std::array catEleveDebut{RangPropreN("IDENT", 6),
                                   TexteN("NOM", 25, "Nom"),
                                   TexteN("PRENOM", 25, "Prenom"),
                                   TexteN("PRENOM2", 25, "Prenom2"),
                                   TexteN("PRENOM3", 25, "Prenom3"),
                                   TexteN("NNA", 16, "NumeroNational"),
                                   NombreN("IDPRV", 10, "IdPrv"),
                                   DateN("DATEN", "Date"),
                                   CalculN("LIEUN", 'C', 36, catLieuNaissance),
                                   TexteN("NAT", 30, "PaysNat>Nom"),
                                   TexteN("PAYSNAI", 30, "PaysNaissance>Nom"),
                                   NombreN("SEXE", 1, "Sexe"),
                                   TexteN("ADRESSE1", 32, "Adresse1"),
                                   TexteN("ADRESSE2", 32, "Adresse2"),
                                   TexteN("ADRESSE3", 32, "Adresse3"),
                                   TexteN("ADRESSE4", 32, "Adresse4"),
                                   TexteN("CODEPOST", 5, "CodePostal"),
                                   IdentN("IVILLE", 6, "Ville"),
                                   IdentN("IPAYS", 6, "Pays"),
                                   TexteN("DIV", 6, "NomDivisionGEP"),
                                   ZeroN("NGEP", 6),
                                   CalculN("NETAB", 'N', 6, catNumeroEtablissement),
                                   TexteN("MAIL", 60, "Email"),
                                   CalculN("ICLASSE", 'N', 6, catClasseEleve)};
// Follows the last group column. The two school-record blocks close the row with eight columns
// each.
constexpr std::array catEleveFin{TexteN("TELEPHON", 20, "Telephone"),
                                 DrapeauN("SMS", "AvecSMS"),
                                 DateN("DATESORT", "DateSortieEtablissement"),
                                 IdentN("MOTIFSORTI", 10, "MotifSortie"),
                                 IdentN("PROVENANCE", 10, "Provenance"),
                                 DrapeauN("ADHTRANS", "AdhesionTransport"),
                                 DrapeauN("DELEGUE", "EstDelegue"),
                                 BV_SCO(0),
                                 BV_SCO(1)};
#undef BV_SCO
// The group columns: as many as the most groups of one student, at least 20, named IG1 to IGn.
std::vector<TChampNotes> catChampsEleve(const E& e) {
  // Starting from 20 is what guarantees the minimum: the loop below can only raise the number. In
  // a base where one student has 23 groups, every row gets IG1 to IG23, and the students with
  // fewer have blanks at the end.
  std::uint32_t n = 20;
  TNetGenre* eleves = TableDuGenre(e.Base, "ELEVE");
  // The width is measured over all the students in the table, not only those the restriction
  // keeps, so it may exceed the need of the rows finally written. The relation is read once per
  // student here and again when the group columns are calculated.
  if (eleves != nullptr && eleves->Curseur() != nullptr)
    for (const std::uint32_t eleve : NumerosSelonIndex(eleves, 3))
      n = std::max(n, static_cast<std::uint32_t>(catRessourcesEleve(e, eleve, 1).size()));
  // Names beyond the first 20 live as long as the program: one per column number.
  static std::map<std::uint32_t, std::string> noms;
  // A copy of the first half is the start of the result; the constant arrays themselves are not
  // touched.
  std::vector<TChampNotes> champs(catEleveDebut.begin(), catEleveDebut.end());
  for (std::uint32_t k = 1; k <= n; ++k) {
    // Column 21 and beyond take their name from the static map. A map does not move its entries
    // when it grows, and try_emplace leaves an existing one alone, so pointers handed out by an
    // earlier export stay valid. A vector of strings would not give that guarantee.
    const char* nom = k <= catNomsGroupes.size() ? catNomsGroupes[k - 1]
                                                 : noms.try_emplace(k, "IG" + std::to_string(k)).first->second.c_str();
    // All the group columns share one calculation; k is stored with the column and comes back as
    // its rang argument, counted from 1.
    champs.push_back(CalculRangN(nom, 'N', 6, catGroupeEleve, static_cast<std::int32_t>(k)));
  }
  // The second half must come after the loop, for the order in this vector is the order of the
  // columns.
  champs.insert(champs.end(), catEleveFin.begin(), catEleveFin.end());
  return champs;
}
// One record covers both guardians of a student, each with a summons flag, an ident and a family
// link. The guardians are joined by IdentN, to match the IdentPropreN of ZOK_RESPONSABLE, while
// the student is joined by rank.
constexpr std::array catResponsablesEleve{IdentPropreN("IDENT", 6),
                                          NombreN("NEREGEP", 10, "NumeroEREGEP"),
                                          DrapeauN("R1CONVOC", "Responsable1Convoque"),
                                          IdentN("IRESP1", 6, "Responsable1"),
                                          IdentN("ILIEN1", 10, "LienParente1"),
                                          DrapeauN("R2CONVOC", "Responsable2Convoque"),
                                          IdentN("IRESP2", 6, "Responsable2"),
                                          IdentN("ILIEN2", 10, "LienParente2"),
                                          RangN("IELEVE", 6, "Eleve"),
                                          DrapeauN("RENCSEP", "RencontresSeparees")};
constexpr std::array catMatiereEleve{NombreN("ANNEE", 3, "GenreAnnee"), RangN("IMAT", 6, "Matiere"),
                                     RangN("IELE", 6, "Eleve"), NombreN("ORDRE", 6, "Ordre"),
                                     NombreN("ME", 3, "ModaliteDElection")};

// --- Courses: the fields marked for teaching courses (every status but the class councils)
// or for councils are blank for the others.

std::uint32_t catStatut(const L& l) { return static_cast<std::uint32_t>(NombreDuChamp(l, "StatutCours")); }
// Drops a course only when its status is 0 and it is also outside the domain; any other status is
// written whatever DansDomaine says. catRelationEcrite applies this same test, so that links and
// courses agree.
bool catCoursEcrit(const E&, const L& l) { return catStatut(l) != 0 || NombreDuChamp(l, "DansDomaine") != 0; }
// With the restriction, a course of the current establishment only, as the course services
// installed for the base tell (none installed: every course).
bool catCoursDeLEtablissement(const E& e, const L& l) {
  // A missing context and a context without course services end alike: the pointer is null and the
  // next line accepts the course. Only the course number is used from the row, on which
  // catProfesseurDeLEtablissement depends.
  IServicesGroupesCours* services =
      e.Contexte != nullptr ? ServicesGroupesCours(*e.Contexte, e.Base->GetNumero()) : nullptr;
  return services == nullptr || services->DansEtablissementCourant(l.Numero);
}
// With the restriction, a teacher who has a course of the current establishment.
bool catProfesseurDeLEtablissement(const E& e, const L& l) {
  // The search stops at the first course that fits, so the full list is walked only for teachers
  // who will be refused. A teacher without any course is refused as well.
  for (const std::uint32_t r : TRelationCoursRessource::RelationsDeRessource(e.Base, GenreProfesseur, l.Numero))
    if (catCoursDeLEtablissement(e, L{nullptr, TRelationCoursRessource::GetNumeroCours(e.Base, r), nullptr})) return true;
  return false;
}
// With the restriction, a student of a class of the current establishment; a student without
// class by the default establishment (every establishment when none is set).
bool catEleveDeLEtablissement(const E& e, const L& l) {
  // The current establishment is asked of the base here, whereas the class filters compare with
  // the number held by the export.
  const std::uint32_t etablissement = TEtablissement::NumeroCourant(e.Base);
  const std::vector<std::uint32_t> classes = catRessourcesEleve(e, l.Numero, 2);
  for (const std::uint32_t c : classes) {
    // A class that cannot be read is passed over and does not end the search: another class of the
    // same student may still match.
    TypeClasse classe;
    if (TAccesClasses::LireArticle(e.Base, c, classe) && classe.Etablissement == etablissement) return true;
  }
  // The default establishment counts only for a student with no class link at all. One whose
  // classes all lie elsewhere is refused here, even if the default establishment is the current
  // one.
  if (!classes.empty()) return false;
  const auto defaut = static_cast<std::uint32_t>(NombreDuChamp(l, "NumeroDefautEtablissement"));
  // An unset default is stored as 0 and is accepted under any restriction, so such students are
  // not lost from the export.
  return defaut == 0 || defaut == etablissement;
}
// A link has no establishment of its own and takes that of its course. If the course cannot be
// found the link is refused.
bool catRelationDeLEtablissement(const E& e, const L& l) {
  const L cours = LigneReferencee(l, "Cours");
  return cours.Article != nullptr && catCoursDeLEtablissement(e, cours);
}
// The counterpart of catCoursEcrit for links: a link goes with its course, so the relation file
// keeps no link to a course that ZOK_COURS leaves out. A link without course is not kept either.
bool catRelationEcrite(const E& e, const L& l) {
  const L cours = LigneReferencee(l, "Cours");
  return cours.Article != nullptr && catCoursEcrit(e, cours);
}
// Wraps a column so that it has a value only for councils (Conseil true) or only for the other
// courses. The wrapped column is a template argument by reference, which the language allows only
// for an object with static storage; that is why the macros below give each one a name of its own.
template <const TChampNotes& Champ, bool Conseil>
V catSelonStatut(const E& e, const L& l) {
  // The same wrapper serves course rows and link rows. If the row's table has a StatutCours field
  // the row is the course; otherwise the course is reached through Cours. The status always comes
  // from the course, but the value below is read on the original row.
  const L cours = l.Table != nullptr && l.Table->Genre().Champ("StatutCours") >= 0 ? l : LigneReferencee(l, "Cours");
  // Status 1 means council. For status 2 and Conseil false both sides of the comparison are false,
  // so the value is written; for status 1 and Conseil false they differ and the column is blank.
  return (catStatut(cours) == 1) == Conseil ? ValeurChampNotes(Champ, e, l) : V::Blanc();
}
// Declares the plain column under the name with Source added, then the wrapped one under the name
// itself. The column name is copied from the plain one, but type and width are given again and
// must be the same in both places.
#define BV_T(nom, type, largeur, champ)      \
  constexpr TChampNotes nom##Source = champ; \
  constexpr TChampNotes nom = CalculN(champ.Nom, type, largeur, catSelonStatut<nom##Source, false>)
// The same pair for a column that only council courses fill.
#define BV_C(nom, type, largeur, champ)      \
  constexpr TChampNotes nom##Source = champ; \
  constexpr TChampNotes nom = CalculN(champ.Nom, type, largeur, catSelonStatut<nom##Source, true>)
V catTexteStatut(const E&, const L& l) {
  const std::uint32_t s = catStatut(l);
  return V::DeTexte(s < ClesStatutCours.size() ? TexteTraduit(ClesStatutCours[s]) : std::string("??"));
}
// Place has two readings. When Parente is 2 it is converted as a number of steps, otherwise as a
// place in the week, so the minutes of the two kinds of course must not be compared directly.
V catPlaceCours(const E& e, const L& l) {
  const auto place = static_cast<std::uint32_t>(NombreDuChamp(l, "Place"));
  return V::DeNombre(NombreDuChamp(l, "Parente") == 2 ? MinutesDePas(e.Grille, place)
                                                      : MinutesDansSemaine(e.Grille, place));
}
// Both the list of texts and the field name are template arguments, so each use becomes a plain
// function without state, which a constexpr column can hold.
template <std::span<const char* const> (*Textes)(), const char* Champ>
V catEnumeration(const E&, const L& l) {
  return V::DeTexte(TexteEnumerationNotes(Textes(), static_cast<std::uint32_t>(NombreDuChamp(l, Champ))));
}
// The field names stand in named arrays because a string literal cannot be a template argument,
// whereas an array with static storage can.
constexpr char catEtat[] = "Etat", catPeriodeCours[] = "Periode", catModaliteElection[] = "ModaliteDElection",
               catModeRepartition[] = "ModeRepartition", catParente[] = "Parente";
// Each list is wrapped in a function for the same reason: a function pointer can be a template
// argument, a std::span cannot. The function returns a view of the shared list and copies no text.
std::span<const char* const> catTextesEtat() { return TextesEtatCours; }
std::span<const char* const> catTextesPeriode() { return TextesPeriodeCours; }
std::span<const char* const> catTextesElection() { return TextesModaliteElection; }
std::span<const char* const> catTextesRepartition() { return TextesModeRepartition; }
std::span<const char* const> catTextesParente() { return TextesParenteCours; }
// Three outcomes, not two: 1 or 0 when Parente is 1, and blank for the other courses, for which
// the flag has no bearing. The flag is brought down to 0 or 1 to fit a column of width 1.
V catFilsVolatiles(const E&, const L& l) {
  return NombreDuChamp(l, "Parente") == 1 ? V::DeNombre(NombreDuChamp(l, "CoursFilsVolatiles") != 0 ? 1 : 0)
                                          : V::Blanc();
}
// PLACEMN and DUREEMN are blank for councils. For those the minutes are found in PLACE and DUREE
// instead, which hold the raw stored values for all other courses.
BV_T(catPlaceMn, 'N', 10, CalculN("PLACEMN", 'N', 10, catPlaceCours));
BV_T(catDureeMn, 'N', 10, PasN("DUREEMN", 10, "Duree"));
// The session of a council course: that of the council that names the course.
L catSessionDuConseilDuCours(const E& e, const L& cours) {
  // The link goes from council to course, so the council is searched for by its Cours field. An
  // empty row is returned if the table is missing or no council names the course, and callers
  // recognise it by its null Article.
  TNetGenre* t = TableDuGenre(e.Base, "CONSEILDECLASSE");
  if (t == nullptr || t->Curseur() == nullptr) return {};
  // The loop never reaches a second turn: the first council found decides the session.
  for (const std::uint32_t n : e.Referencants("CONSEILDECLASSE", "Cours", cours.Numero))
    return LigneReferencee(L{t, n, TypeQo::ArticleEnPlace(t->Curseur(), n)}, "Session");
  return {};
}
// Declared ahead because the two course columns below need them, while their definitions stand
// with the other session conversions further down.
std::int32_t catMinutesDePasSession(const E& e, const L& session, std::uint32_t n);
std::int32_t catMinutesDansSession(const E& e, const L& session, std::uint32_t place);
// A teaching course's place and duration as stored; a council's in minutes of its session.
V catPlaceSelonStatut(const E& e, const L& l) {
  // Kept as a floating number so that the stored value of a teaching course is passed on
  // unchanged; only the council branch makes it an integer place.
  const double place = NombreDuChamp(l, "Place");
  if (catStatut(l) != 1) return V::DeNombre(place);
  const L session = catSessionDuConseilDuCours(e, l);
  if (session.Article == nullptr) return V::Blanc();  // no council record: no session to count in
  return V::DeNombre(catMinutesDansSession(e, session, static_cast<std::uint32_t>(place)));
}
// Follows catPlaceSelonStatut case by case, but a duration is a count of steps, so it needs
// neither the session's start nor its days. Both functions must treat a missing session alike, or
// a council would have a duration without a place.
V catDureeSelonStatut(const E& e, const L& l) {
  const double duree = NombreDuChamp(l, "Duree");
  if (catStatut(l) != 1) return V::DeNombre(duree);
  const L session = catSessionDuConseilDuCours(e, l);
  return session.Article != nullptr ? V::DeNombre(catMinutesDePasSession(e, session, static_cast<std::uint32_t>(duree)))
                                    : V::Blanc();
}
// These two are not wrapped by the macros: they have a value for councils and for teaching courses
// alike and tell the two apart themselves.
constexpr TChampNotes catPlace = CalculN("PLACE", 'N', 10, catPlaceSelonStatut);
constexpr TChampNotes catDuree = CalculN("DUREE", 'N', 10, catDureeSelonStatut);
BV_T(catPeriodeC, 'C', 15, CalculN("PERIODE", 'C', 15, (catEnumeration<catTextesPeriode, catPeriodeCours>)));
BV_T(catMatiereC, 'N', 6, RangN("MATIERE", 6, "Matiere"));
BV_T(catDisciplineC, 'N', 6, RangN("DISCIPLINE", 6, "Discipline"));
BV_T(catElectionC, 'C', 2, CalculN("MODELECT", 'C', 2, (catEnumeration<catTextesElection, catModaliteElection>)));
// The one course column that is filled for councils alone.
BV_C(catPresidentC, 'N', 6, RangN("PRESIDENT", 6, "PresidentConseil"));
BV_T(catRepartitionC, 'C', 15,
     CalculN("MODEREPART", 'C', 15, (catEnumeration<catTextesRepartition, catModeRepartition>)));
BV_T(catParenteC, 'C', 15, CalculN("PARENTE", 'C', 15, (catEnumeration<catTextesParente, catParente>)));
// A replacement course (status 2) is co-taught when it has more than one teacher in one of
// its calendar's periods (the year without calendar); another course by its own flag.
V catCoEnseignement(const E& e, const L& l) {
  // Only status 2 needs the count below. For every other course the stored flag decides, brought
  // down to 0 or 1.
  if (catStatut(l) != 2) return V::DeNombre(NombreDuChamp(l, "CoEnseignement") != 0 ? 1 : 0);
  std::vector<TypeDomaineHebdomadaire> periodes;
  // Without context or without calendar services the list of periods stays empty, and the fallback
  // below takes over.
  if (e.Contexte != nullptr)
    if (ICalendriersEmploiDuTemps* c = ServicesEmploiDuTemps(*e.Contexte, e.Base->GetNumero()).Calendriers)
      periodes = c->SemainesDesPeriodes(static_cast<std::uint32_t>(NombreDuChamp(l, "Calendrier")));
  // An empty list also results when the calendar yields no period. One period covering the whole
  // year is put in, so the loop always makes at least one test.
  if (periodes.empty()) periodes.push_back(TypeDomaineHebdomadaire::AnneeEntiere());
  // The teachers are counted period by period, not over the year. If a course has one teacher in
  // period 1 and another in period 2, each count is 1 and the answer is 0; two teachers within
  // period 2 give 1.
  for (const TypeDomaineHebdomadaire& p : periodes)
    if (TRelationCoursRessource::NombreRessourcesDuCoursDeGenreSurDomaine(e.Base, l.Numero, GenreProfesseur, p) > 1)
      return V::DeNombre(1);
  return V::DeNombre(0);
}
BV_T(catCoEnsC, 'N', 1, CalculN("COENS", 'N', 1, catCoEnseignement));
// The parent course is named by its rank in index 7, the index in which ZOK_COURS is ordered and
// ranked.
BV_T(catPereC, 'N', 6, RangN("COURSPERE", 6, "CoursPere", 7));
BV_T(catAlternanceC, 'N', 6, RangN("ALTERNANCE", 6, "Alternance"));
BV_T(catModaliteC, 'N', 6, RangN("MODALITE", 6, "Modalite"));
BV_T(catSiteC, 'N', 6, RangN("SITE", 6, "Site"));
// Index 4 is named because weightings are ranked in it; see catPonderation.
BV_T(catPonderationC, 'N', 6, RangN("PONDERAT", 6, "Ponderation", 4));
BV_T(catLibelleC, 'N', 6, RangN("LIBELLE", 6, "LibelleCours"));
BV_T(catInterClasseC, 'N', 1, DrapeauN("INTERCLAS", "AvecInterClasse"));
BV_T(catFilsVolatilsC, 'N', 1, CalculN("FILSVOLAT", 'N', 1, catFilsVolatiles));
BV_T(catTraitAfC, 'N', 1, NombreN("TRAITAF", 1, "StatusExportMorVane"));
// Besides its rank in IDENT, a teaching course also gets the ident of its record, for which ten
// digits are allowed.
BV_T(catIdCoursC, 'N', 10, IdentPropreN("ID_COURS", 10));
// The 52 week columns of a week-set field.
template <const char* Prefixe, const char* Champ>
std::vector<TChampNotes> catSemainesDe(std::vector<TChampNotes> champs) {
  // The column descriptions keep only pointers to these texts, so the array is static and is never
  // changed once filled. Each pair of prefix and field has its own copy, filled at the first call:
  // the prefix "D_" gives "D_1" to "D_52".
  static const std::array<std::string, 52> noms = [] {
    std::array<std::string, 52> n;
    for (int w = 1; w <= 52; ++w) n[static_cast<std::size_t>(w - 1)] = std::string(Prefixe) + std::to_string(w);
    return n;
  }();
  // The week number is stored with the column, so the 52 columns read the same week-set field and
  // each looks at its own week. The index is one less, as weeks count from 1 and the array from 0.
  for (int w = 1; w <= 52; ++w) champs.push_back(SemaineN(noms[static_cast<std::size_t>(w - 1)].c_str(), 3, Champ, w));
  return champs;
}
// Prefixes and field names as named arrays, needed because they are template arguments.
constexpr char catPrefixeD[] = "D_", catDomaineCours[] = "DomaineCours", catDomaineSubstitut[] = "Domaine";
// The 7 in IDENT, the Index of tCours and the 7 of all the columns elsewhere that refer to a
// course form one agreement. If the order of the courses changes, every one of them has to follow.
constexpr std::array catCours{RangPropreN("IDENT", 6, 7),
                              CalculN("STATUT", 'C', 20, catTexteStatut),
                              CalculN("ETAT", 'C', 10, (catEnumeration<catTextesEtat, catEtat>)),
                              catPlaceMn,
                              catDureeMn,
                              catPlace,
                              catDuree,
                              catPeriodeC,
                              catMatiereC,
                              catDisciplineC,
                              catElectionC,
                              catPresidentC,
                              catRepartitionC,
                              catParenteC,
                              catCoEnsC,
                              catPereC,
                              catAlternanceC,
                              catModaliteC,
                              catSiteC,
                              catPonderationC,
                              catLibelleC,
                              catInterClasseC,
                              catFilsVolatilsC,
                              catTraitAfC,
                              catIdCoursC};
// The 25 fixed columns followed by 52 weeks make 77 in all. The braces build a new vector from the
// constant array, which catSemainesDe then extends.
std::vector<TChampNotes> catChampsCours(const E&) {
  return catSemainesDe<catPrefixeD, catDomaineCours>({catCours.begin(), catCours.end()});
}
V catGenreRessource(const E&, const L& l) {
  return V::DeTexte(TexteEnumerationNotes(TextesGenreRessource,
                                          static_cast<std::uint32_t>(NombreDuChamp(l, "GenreRessource")), "???"));
}
V catRessource(const E& e, const L& l) {
  // The position in this list is the stored genre, so 4 leads to SALLE. The order must not be
  // changed, and a new genre can only be added at the end.
  static constexpr std::array<const char*, 5> genres{"PROFESSEUR", "GROUPE", "CLASSE", "PARTIEDECLASSE", "SALLE"};
  const auto genre = static_cast<std::uint32_t>(NombreDuChamp(l, "GenreRessource"));
  // Without this test an unknown genre would read past the list. The result is 0, not a blank, so
  // the column always holds a number.
  if (genre >= genres.size()) return V::DeNombre(0);
  // The rank is taken in the table of the genre, so RESSOURCE alone is ambiguous: rank 5 may be a
  // teacher or a room. A reader of the file needs the GENRE column beside it.
  return V::DeNombre(RangDansIndex(TableDuGenre(e.Base, genres[genre]), ReferenceDuChamp(l, "Ressource"), 3));
}
// Usually the link carries the subject itself, but when the course's Parente is 2 the course's own
// subject is taken. Both cases then go through the same conversion to a rank.
V catMatiereRelation(const E& e, const L& l) {
  const L cours = LigneReferencee(l, "Cours");
  const L& source = NombreDuChamp(cours, "Parente") == 2 ? cours : l;
  return V::DeNombre(RangDansIndex(TableDuGenre(e.Base, "MATIERE"), ReferenceDuChamp(source, "Matiere"), 3));
}
BV_T(catNomGroupeR, 'C', 16, TexteN("NOMGROUPE", 16, "NomGroupe"));
BV_T(catMatiereR, 'N', 6, CalculN("MATIERE", 'N', 6, catMatiereRelation));
BV_T(catAlternanceR, 'N', 6, RangN("ALTERNANCE", 6, "Alternance"));
BV_T(catPonderationR, 'N', 6, RangN("PONDERAT", 6, "Ponderation", 4));
// Whether a resource is required is given only for links to council courses; the other wrapped
// columns of this table are blank for those.
BV_C(catObligatoireR, 'N', 1, DrapeauN("OBLIGAT", "RessourceObligatoire"));
#undef BV_T
#undef BV_C
// Ranked in index 4, as declared in tRelationCours. COURS uses index 7 because it names a rank in
// the course table, not in this one.
constexpr std::array catRelationCours{RangPropreN("IDENT", 6, 4),
                                      CalculN("RESSOURCE", 'N', 6, catRessource),
                                      CalculN("GENRE", 'C', 15, catGenreRessource),
                                      RangN("COURS", 6, "Cours", 7),
                                      catNomGroupeR,
                                      catMatiereR,
                                      catAlternanceR,
                                      catPonderationR,
                                      catObligatoireR};
constexpr std::array catJourFerie{RangPropreN("IDENT", 6), DateN("DEBUT", "DateDebut"), DateN("FIN", "DateFin")};
// Both the normal and the replacing course are ranks in index 7, so the two can be looked up in
// the same course file.
constexpr std::array catSubstitut{RangPropreN("IDENT", 6), RangN("CRSNORM", 6, "CoursNormal", 7),
                                  RangN("CRSSUBST", 6, "CoursSubstitut", 7)};
std::vector<TChampNotes> catChampsSubstitut(const E&) {
  // The weeks come from the field Domaine of the substitution, not from the courses' DomaineCours.
  // The column names are the same D_1 to D_52 in both files.
  return catSemainesDe<catPrefixeD, catDomaineSubstitut>({catSubstitut.begin(), catSubstitut.end()});
}
constexpr std::array catMef{IdentPropreN("IDENT", 6),         TexteN("NUMERO", 11, "Matricule"),
                            TexteN("CODE", 6, "Code"),        TexteN("CODE2", 5, "Code2"),
                            TexteN("LIBELLEC", 6, "Libelle"), TexteN("LIBELLEL", 40, "LibelleLong"),
                            RangN("NIVEAU", 6, "Niveau")};

// --- Councils, absences, cancellations, forecast and distribution services: kinds a base may
// not hold yet (their tables written empty until then); each routine names in Source the
// fields it reads, so that a kind that comes with other names fails the table loudly.

// A session's conversions: n of its steps in minutes (a step is the base's sequence length
// over the session's places per sequence; the none value 0), its start (its time slot 0 of
// bound start, else the grid's start of day).
std::int32_t catMinutesDePasSession(const E& e, const L& session, std::uint32_t n) {
  // A session may divide a sequence differently from the base, so its steps are converted by way
  // of the sequence. With 4 base steps of 15 minutes per sequence and 6 session places per
  // sequence, a place lasts 60 / 6 = 10 minutes and 9 of them give 90.
  const double parSequence = NombreDuChamp(session, "PlacesParSequence");
  // Without base information or without a positive number of places there is no length to divide,
  // and 0 is returned. The value with all bits set stands for none and must not be multiplied.
  if (e.Infos == nullptr || parSequence <= 0 || n == 0xFFFFFFFFu) return 0;
  // Rounding comes last, on the total. With 7 places in a 60-minute sequence, 7 places give
  // exactly 60, whereas rounding one place to 9 minutes first would give 63.
  return static_cast<std::int32_t>(
      std::lround(static_cast<double>(n) * e.Infos->PasParSequence() * e.Grille.MinutesParPas / parSequence));
}
// Searches the session's time slots for the one at place 0 whose position value is 0, and returns
// its time in minutes since midnight.
std::int32_t catDebutSession(const E& e, const L& session) {
  TNetGenre* t = TableDuGenre(e.Base, "HORAIRESESSION");
  if (t != nullptr && t->Curseur() != nullptr)
    for (const std::uint32_t n : e.Referencants("HORAIRESESSION", "NumeroSession", session.Numero)) {
      const L plage{t, n, TypeQo::ArticleEnPlace(t->Curseur(), n)};
      // Both conditions are needed: place 0 may also have slots with another position value, and
      // those do not mark the start.
      if (NombreDuChamp(plage, "PlaceDansJour") == 0 && NombreDuChamp(plage, "_PositionPlage") == 0)
        return static_cast<std::int32_t>(std::lround(NombreDuChamp(plage, "Horaire") * 1440));
    }
  return e.Grille.DebutJournee;  // no slot 0: the grid's start of day
}
// Splits a place into a day of the session and a step within that day, then adds up days, steps
// and start. With 60 places a day, place 130 is day 2, step 10. At 10 minutes a step, a start at
// 495 and a calendar offset of 2 days, the result is 2880 + 100 + 495 = 3475.
std::int32_t catMinutesDansSession(const E& e, const L& session, std::uint32_t place) {
  // The none value is met in a 16-bit and a 32-bit form, and both are caught here. The answer is
  // -1, because 0 could be taken for a real minute.
  if (place == 0xFFFFu || place == 0xFFFFFFFFu || session.Article == nullptr) return -1;
  const auto parJour = static_cast<std::uint32_t>(NombreDuChamp(session, "DureeParJour"));
  // Guards the division and the remainder below against a session whose day has no length.
  if (parJour == 0) return -1;
  // The session's day number is not multiplied directly: JoursCalendairesSession first turns it
  // into calendar days from the grid and the start date.
  return JoursCalendairesSession(e.Grille, place / parJour, NombreDuChamp(session, "DateDebut")) * 1440 +
         catMinutesDePasSession(e, session, place % parJour) + catDebutSession(e, session);
}
template <const char* Session, const char* Place>
V catPlaceSession(const E& e, const L& l) {
  // The session is found by following a path from the row and the place is read on the row itself,
  // so the same code serves time slots and both kinds of unavailability. If the path leads
  // nowhere, catMinutesDansSession answers -1.
  return V::DeNombre(
      catMinutesDansSession(e, LigneReferencee(l, Session), static_cast<std::uint32_t>(NombreDuChamp(l, Place))));
}
// The paths differ because the tables lie at different distances from the session: a council's
// unavailability goes through its council first, hence the two steps in "ConseilDeClasse>Session".
constexpr char catSessionDirecte[] = "NumeroSession", catSessionDuConseil[] = "ConseilDeClasse>Session",
               catSessionDuParticipant[] = "SessionConseil",
               catPlaceDansJour[] = "PlaceDansJour", catPremierePlace[] = "PlaceDebut", catDernierePlace[] = "PlaceFin";
V catJourSession(const E& e, const L& l) {
  return V::DeNombre(MinutesDansSemaine(e.Grille, static_cast<std::uint32_t>(NombreDuChamp(l, "PlaceRelativeAZoZ"))));
}
// The row is the session itself, so it is passed on directly as the session whose steps are
// counted.
V catDureeJourSession(const E& e, const L& l) {
  return V::DeNombre(catMinutesDePasSession(e, l, static_cast<std::uint32_t>(NombreDuChamp(l, "DureeParJour"))));
}
// A time of 0 is treated as not filled in and gives a blank, so midnight cannot be written in this
// column.
V catTexteHoraire(const E&, const L& l) {
  const double h = NombreDuChamp(l, "Horaire");
  return h != 0 ? V::DeTexte(TexteHeureNotes(h)) : V::Blanc();
}
V catBornePlage(const E&, const L& l) {
  return V::DeTexte(
      TexteEnumerationNotes(TextesBornePlage, static_cast<std::uint32_t>(NombreDuChamp(l, "_PositionPlage"))));
}
// A council participant by genre: a participant's unavailability names it by
// "GenreParticipant" and "ParticipantConseil", a convocation by "GenreConvoque" and
// "RessourceConvoquee".
template <const char* Genre>
V catGenreParticipant(const E&, const L& l) {
  return V::DeTexte(TexteEnumerationNotes(TextesGenreParticipant, static_cast<std::uint32_t>(NombreDuChamp(l, Genre))));
}
template <const char* Genre, const char* Participant>
V catParticipant(const E& e, const L& l) {
  // Genres 0 to 3 have their own table; the order of this list is the meaning of the stored
  // numbers.
  static constexpr std::array<const char*, 4> genres{"PROFESSEUR", "PRESIDENTCONSEIL", "ELEVE", "RESPONSABLE"};
  const auto genre = static_cast<std::uint32_t>(NombreDuChamp(l, Genre));
  // Any higher genre is looked for among the other participants. This differs from catRessource,
  // where an unknown genre gives 0.
  return V::DeNombre(
      RangDansIndex(TableDuGenre(e.Base, genre < genres.size() ? genres[genre] : "AUTREPARTICIPANTCONSEIL"),
                    ReferenceDuChamp(l, Participant), 0));
}
// Field names for the two users of these templates: the first pair for unavailability, the second
// for convocations.
constexpr char catGenreIndispo[] = "GenreParticipant", catParticipantIndispo[] = "ParticipantConseil",
               catGenreConvoque[] = "GenreConvoque", catConvoque[] = "RessourceConvoquee";
template <std::size_t Genre>
V catTypeMotif(const E& e, const L& l) {
  // One reason can have a different status for each genre of resource, so the status is asked for
  // with the genre fixed by the column and turned into text from one common list.
  return V::DeTexte(TexteEnumerationNotes(TextesTypeMotifAbsence, StatutMotifPourGenre(e.Base, l.Numero, Genre)));
}
// Resolves an absence's resource in the same way as catRessource, with the same genre order and
// the same 0 for an unknown genre. A change to the genres has to be made in both lists.
V catRessourceAbsente(const E& e, const L& l) {
  static constexpr std::array<const char*, 5> genres{"PROFESSEUR", "GROUPE", "CLASSE", "PARTIEDECLASSE", "SALLE"};
  const auto genre = static_cast<std::uint32_t>(NombreDuChamp(l, "GenreRessource"));
  if (genre >= genres.size()) return V::DeNombre(0);
  return V::DeNombre(RangDansIndex(TableDuGenre(e.Base, genres[genre]), ReferenceDuChamp(l, "Ressource"), 3));
}
template <const char* Place>
V catMinutesDansAnnee(const E& e, const L& l) {
  // The place counts steps from the start of the year, so the minutes are a plain product: place
  // 700 with steps of 15 minutes gives 10500.
  const auto place = static_cast<std::uint32_t>(NombreDuChamp(l, Place));
  // The none value becomes 0, which is also what place 0 gives. The product is made in 64 bits
  // because a large place times the minutes of a step can exceed 32.
  return V::DeNombre(place == 0xFFFFFFFFu ? 0 : static_cast<std::int64_t>(place) * e.Grille.MinutesParPas);
}
// The field has a double use: a positive value is the record number of an absence, while 0 and
// negative values are codes of their own.
V catCause(const E& e, const L& l) {
  // The number is read as unsigned 32 bits and then taken as signed, so a stored 0xFFFFFFFF
  // becomes -1. Without the second conversion it would pass for an enormous absence number.
  const auto cause = static_cast<std::int32_t>(static_cast<std::uint32_t>(NombreDuChamp(l, "CauseAnnulation")));
  // Codes are written as they stand; only absence numbers are turned into ranks.
  if (cause <= 0) return V::DeNombre(cause);
  return V::DeNombre(RangDansIndex(TableDuGenre(e.Base, "ABSENCE"), static_cast<std::uint32_t>(cause), 3));
}
template <std::span<const char* const> (*Textes)(), const char* Champ>
V catTexteDe(const E&, const L& l) {
  // An enumeration text chosen by field name, as in catEnumeration. Its users below name their
  // field in the column as well, so that a missing field is noticed.
  return V::DeTexte(TexteEnumerationNotes(Textes(), static_cast<std::uint32_t>(NombreDuChamp(l, Champ))));
}
std::span<const char* const> catTextesEtatService() { return TextesEtatServiceRepartition; }
constexpr char catEtatService[] = "EtatService", catElection[] = "ModaliteDElection";
// The MEF of a forecast service: that of its last subject-MEF link (none: 0).
V catMefService(const E& e, const L& l) {
  TNetGenre* liens = TableDuGenre(e.Base, "RELATIONSERVICEMATIEREMEF");
  // The links point from MEF relation to service, so they are collected by looking for those that
  // name this service.
  const auto& numeros = e.Referencants("RELATIONSERVICEMATIEREMEF", "NumeroServicePrev", l.Numero);
  // A service without links, or a base without the link table, gives 0. The test also has to come
  // before front() is called, which an empty list does not allow.
  if (liens == nullptr || liens->Curseur() == nullptr || numeros.empty()) return V::DeNombre(0);
  std::uint32_t dernier = numeros.front(), rang = 0;
  for (const std::uint32_t n : numeros)
    if (const std::uint32_t r = RangDansIndex(liens, n, 3); r >= rang) {
      rang = r;
      dernier = n;
    }
  const L lien{liens, dernier, TypeQo::ArticleEnPlace(liens->Curseur(), dernier)};
  // Two references are followed in a row: from the link to the subject-MEF relation, and from
  // there to the MEF.
  const L mef = LigneReferencee(LigneReferencee(lien, "NumeroRelationMatiereMef"), "MEF");
  // The ident is written, not a rank, since ZOK_MEF identifies its rows by ident. A chain that
  // breaks off ends in 0.
  return V::DeNombre(mef.Article != nullptr ? TNetQo::IdentDe(mef.Article) : 0);
}
V catDureeService(const E&, const L& l) {
  // The three parts are added before the conversion, so the column holds one total in minutes.
  // DUREEDED beside it repeats the split part alone and must not be added to it again.
  return V::DeNombre(MinutesDeDuree(NombreDuChamp(l, "DureeClasse") + NombreDuChamp(l, "DureeDedoublee") +
                                    NombreDuChamp(l, "DureeReduite")));
}

constexpr std::array catPresident{RangPropreN("IDENT", 6),
                                  RangN("CIVILITE", 6, "Civilite"),
                                  TexteN("NOM", 30, "Nom"),
                                  TexteN("PRENOM", 30, "Prenom"),
                                  TexteN("ADRESSE1", 32, "Adresse1"),
                                  TexteN("ADRESSE2", 32, "Adresse2"),
                                  TexteN("ADRESSE3", 32, "Adresse3"),
                                  TexteN("ADRESSE4", 32, "Adresse4"),
                                  IdentN("IVILLE", 6, "Ville"),
                                  IdentN("IPAYS", 6, "Pays"),
                                  TexteN("EMAIL", 50, "EMail"),
                                  TexteN("TEL", 20, "Telephone"),
                                  TexteN("TELPORT", 20, "TelephonePortable"),
                                  DrapeauN("AVECSMS", "AvecSMS")};
constexpr std::array catPeriodeSession{RangPropreN("IDENT", 6), TexteN("LIBELLE", 20, "Libelle")};
// The calculated columns are written out as TChampNotes instead of using CalculN, as this form has
// room for the name of the field that the calculation reads.
constexpr std::array catSession{
    RangPropreN("IDENT", 6),
    TexteN("LIBELLE", 20, "Libelle"),
    DateN("DATEDEBUT", "DateDebut"),
    DateN("DATEFIN", "DateFin"),
    TChampNotes{"PLACEZOZ", 'N', 10, RegleNotes::Calcul, "PlaceRelativeAZoZ", 3, catJourSession},
    NombreN("PLACEPARH", 6, "PlacesParSequence"),
    TChampNotes{"DUREEPARJ", 'N', 10, RegleNotes::Calcul, "DureeParJour", 3, catDureeJourSession},
    NombreN("JDSSESSION", 2, "JoursDansSession"),
    NombreN("PLDSSESS", 6, "PlacesDansSession"),
    RangN("PERSESSCON", 5, "PeriodeSessionConseil")};
// A council ties a session to a course. The course columns go the other way through this table
// when they look for a council's session.
constexpr std::array catConseil{RangPropreN("IDENT", 6), RangN("SESSION", 6, "Session"), RangN("COURS", 6, "Cours", 7),
                                DateN("CLOTURE", "ClotureNotes")};
// Ordered by index 0, which tHoraireSession also names. LIBELLE shows the slot's own time, while
// PLACEDSJ places it in minutes within the session.
constexpr std::array catHoraireSession{
    RangPropreN("IDENT", 6, 0), RangN("SESSION", 6, "NumeroSession"),
    TChampNotes{"LIBELLE", 'C', 6, RegleNotes::Calcul, "Horaire", 3, catTexteHoraire},
    TChampNotes{"PLACEDSJ", 'N', 10, RegleNotes::Calcul, "PlaceDansJour", 3,
                catPlaceSession<catSessionDirecte, catPlaceDansJour>},
    TChampNotes{"POSPLAGE", 'C', 10, RegleNotes::Calcul, "_PositionPlage", 3, catBornePlage}};
// DEBUT and FIN both pass through the council to its session; the places themselves stand on this
// row.
constexpr std::array catIndispoConseil{RangPropreN("IDENT", 6, 0), RangN("CONSEIL", 6, "ConseilDeClasse"),
                                       TChampNotes{"DEBUT", 'N', 10, RegleNotes::Calcul, "PlaceDebut", 3,
                                                   catPlaceSession<catSessionDuConseil, catPremierePlace>},
                                       TChampNotes{"FIN", 'N', 10, RegleNotes::Calcul, "PlaceFin", 3,
                                                   catPlaceSession<catSessionDuConseil, catDernierePlace>}};
// PARTICIP is a rank in a table that GENRE determines, so the two columns have to be read
// together.
constexpr std::array catIndispoParticipant{
    RangPropreN("IDENT", 6, 0),
    RangN("SESSION", 6, "SessionConseil"),
    TChampNotes{"PARTICIP", 'N', 6, RegleNotes::Calcul, "ParticipantConseil", 3,
                catParticipant<catGenreIndispo, catParticipantIndispo>},
    TChampNotes{"GENRE", 'C', 15, RegleNotes::Calcul, "GenreParticipant", 3, catGenreParticipant<catGenreIndispo>},
    TChampNotes{"DEBUT", 'N', 10, RegleNotes::Calcul, "PlaceDebut", 3,
                catPlaceSession<catSessionDuParticipant, catPremierePlace>},
    TChampNotes{"FIN", 'N', 10, RegleNotes::Calcul, "PlaceFin", 3,
                catPlaceSession<catSessionDuParticipant, catDernierePlace>}};
constexpr std::array catAutreParticipant{RangPropreN("IDENT", 6),
                                         RangN("CIVILITE", 6, "Civilite"),
                                         TexteN("NOM", 30, "Nom"),
                                         TexteN("PRENOM", 30, "Prenom"),
                                         TexteN("FONCTION", 16, "Fonction"),
                                         TexteN("ADRESSE1", 32, "Adresse1"),
                                         TexteN("ADRESSE2", 32, "Adresse2"),
                                         TexteN("ADRESSE3", 32, "Adresse3"),
                                         TexteN("ADRESSE4", 32, "Adresse4"),
                                         IdentN("IVILLE", 6, "Ville"),
                                         IdentN("IPAYS", 6, "Pays"),
                                         TexteN("EMAIL", 50, "Email"),
                                         TexteN("TEL", 20, "Tel"),
                                         TexteN("TELPORT", 20, "TelPort"),
                                         DrapeauN("AVECSMS", "AvecSMS")};
// Uses the same participant code as the unavailabilities, only with the convocation's own field
// names.
constexpr std::array catConvocation{
    RangPropreN("IDENT", 6, 0), RangN("CONSEIL", 6, "ConseilDeClasse"),
    TChampNotes{"GENRE", 'C', 15, RegleNotes::Calcul, "GenreConvoque", 3, catGenreParticipant<catGenreConvoque>},
    TChampNotes{"CONVOQUE", 'N', 6, RegleNotes::Calcul, "RessourceConvoquee", 3,
                catParticipant<catGenreConvoque, catConvoque>}};
constexpr std::array catCoursGenant{RangPropreN("IDENT", 6, 0), RangN("SESSION", 6, "SessionConseil"),
                                    RangN("COURS", 6, "Cours", 7), DrapeauN("ESTGENANT", "EstGenant")};
// The five MOTIF columns all name the field StatutMotif but give the status for different genres:
// 0 teacher, 2 class, 1 group, 3 class part and 4 room. The columns are not in the order of the
// genre numbers.
constexpr std::array catMotifAbsence{
    RangPropreN("IDENT", 6),
    TChampNotes{"MOTIF", 'C', 15, RegleNotes::Calcul, "StatutMotif", 3, catTypeMotif<0>},
    TChampNotes{"MOTIFCL", 'C', 15, RegleNotes::Calcul, "StatutMotif", 3, catTypeMotif<2>},
    TChampNotes{"MOTIFGR", 'C', 15, RegleNotes::Calcul, "StatutMotif", 3, catTypeMotif<1>},
    TChampNotes{"MOTIFPA", 'C', 15, RegleNotes::Calcul, "StatutMotif", 3, catTypeMotif<3>},
    TChampNotes{"MOTIFSA", 'C', 15, RegleNotes::Calcul, "StatutMotif", 3, catTypeMotif<4>},
    TexteN("LIBELLE", 25, "Libelle"),
    SigneN("COULEUR", 10, "CouleurMotif")};
constexpr char catPlaceDebutAbs[] = "PlaceDebut", catPlaceFinAbs[] = "PlaceFin";
// RESSOURCE is a rank within the genre shown in GENRE. DEBUT and FIN count minutes from the start
// of the year, unlike the minutes in the week used for courses.
constexpr std::array catAbsence{
    RangPropreN("IDENT", 6),
    TChampNotes{"RESSOURCE", 'N', 6, RegleNotes::Calcul, "Ressource", 3, catRessourceAbsente},
    CalculN("GENRE", 'C', 15, catGenreRessource),
    RangN("MOTIF", 6, "Motif"),
    TChampNotes{"DEBUT", 'N', 10, RegleNotes::Calcul, "PlaceDebut", 3, catMinutesDansAnnee<catPlaceDebutAbs>},
    TChampNotes{"FIN", 'N', 10, RegleNotes::Calcul, "PlaceFin", 3, catMinutesDansAnnee<catPlaceFinAbs>}};
// CAUSE holds either the rank of an absence or a code of 0 or below, so only positive values may
// be joined to ZOK_ABSENCE.
constexpr std::array catAnnulation{RangPropreN("IDENT", 6), RangN("COURS", 6, "Cours", 7),
                                   TChampNotes{"CAUSE", 'N', 6, RegleNotes::Calcul, "CauseAnnulation", 3, catCause}};
constexpr char catPrefixeD2[] = "D_", catDomaineAnnulation[] = "DomaineAnnulation";
std::vector<TChampNotes> catChampsAnnulation(const E&) {
  // The weeks concerned by the cancellation are appended as D_1 to D_52, in the same form as for
  // the courses.
  return catSemainesDe<catPrefixeD2, catDomaineAnnulation>({catAnnulation.begin(), catAnnulation.end()});
}
constexpr std::array catClasseMef{RangPropreN("IDENT", 6), RangN("CLASSE", 6, "NumeroClasse"),
                                   IdentN("MEF", 6, "NumeroMEF")};
constexpr std::array catMatiereMef{RangPropreN("IDENT", 6),
                                   RangN("MATIERE", 6, "Matiere"),
                                   IdentN("MEF", 6, "MEF"),
                                   DureeN("DUREEMIN", 10, "DureeMinimum"),
                                   DureeN("DUREEMAX", 10, "DureeMaximum"),
                                   DureeN("DURDEDOUB", 10, "DureeDedoublee"),
                                   DureeN("DURCLASET", 6, "DureeClasseEtablissement"),
                                   DureeN("DURDEDET", 6, "DureeDedoubleeEtablissement"),
                                   TChampNotes{"MODELECT", 'C', 2, RegleNotes::Calcul, "ModaliteDElection", 3,
                                               catTexteDe<catTextesElection, catElection>},
                                   DrapeauN("DESACTIVE", "Desactivee")};
constexpr std::array catServicePrev{
    RangPropreN("IDENT", 6),
    DrapeauN("PERE", "EstPere"),
    DrapeauN("DESACTIVE", "Desactive"),
    NombreN("NBFILS", 5, "NombreDeFils"),
    RangN("IDENTPERE", 5, "NumeroServicePere"),
    NombreN("NBGROUPES", 5, "NombreDeGroupes"),
    RangN("DISCIPLINE", 6, "Discipline"),
    RangN("CLASSE", 6, "Classe"),
    CalculN("MEF", 'N', 6, catMefService),
    RangN("MATIERE", 6, "Matiere"),
    RangN("MODALITE", 5, "Modalite"),
    NombreN("EFFECTIF", 5, "Effectif"),
    TChampNotes{"DUREESERV", 'N', 10, RegleNotes::Calcul, "DureeClasse", 3, catDureeService},
    DureeN("DUREEDED", 10, "DureeDedoublee"),
    RangN("PONDERAT", 5, "Ponderation", 4),
    TChampNotes{"MODELECT", 'C', 2, RegleNotes::Calcul, "ModaliteDElection", 3,
                catTexteDe<catTextesElection, catElection>}};
// A service can refer to a parent in this same table, so IDENTPERE must use index 7, just as IDENT
// does.
constexpr std::array catServiceRepart{RangPropreN("IDENT", 6, 7),
                                      DrapeauN("PERE", "EstPere"),
                                      DrapeauN("PROFDISC", "ProfDeLaDiscipline"),
                                      NombreN("NBFILS", 5, "NombreDeFils"),
                                      RangN("IDENTPERE", 6, "NumeroServicePere", 7),
                                      RangN("DISCIPLINE", 6, "Discipline"),
                                      RangN("PROFESSEUR", 6, "Professeur"),
                                      RangN("PROFINIT", 6, "ProfInitial"),
                                      NombreN("INDPROFINI", 5, "IndiceProfInitial"),
                                      RangN("MATIERE", 6, "Matiere"),
                                      DureeN("DUREESERV", 5, "DureeService"),
                                      TChampNotes{"ETATSERV", 'C', 14, RegleNotes::Calcul, "EtatService", 3,
                                                  catTexteDe<catTextesEtatService, catEtatService>},
                                      DrapeauN("RATTACHE", "EstRattache")};
// SERVICE and COURS both name index 7, each for its own table: distribution services and courses
// are both ranked in it.
constexpr std::array catServiceRepartCours{RangPropreN("IDENT", 6),
                                           RangN("SERVICE", 6, "ServiceRepart", 7),
                                           RangN("COURS", 6, "Cours", 7),
                                           DureeN("DUREE", 10, "DureeCours"),
                                           RangN("PROFESSEUR", 6, "Professeur"),
                                           NombreN("INDICEPROF", 5, "IndiceProfDuCours")};
constexpr std::array catServiceRepartClasse{RangPropreN("IDENT", 6), RangN("SERVICE", 6, "ServiceRepart", 7),
                                            RangN("CLASSE", 6, "Classe")};
// Ordered and ranked in index 1, in agreement with tCoursServicePrev.
constexpr std::array catCoursServicePrev{RangPropreN("IDENT", 6, 1), RangN("COURS", 6, "NumeroCours", 7),
                                         RangN("SERVPREV", 6, "NumeroServicePrev"),
                                         DrapeauN("LIENIMPOSS", "LienImpossible")};

// --- Calendars: the periods of each calendar from its links without alternation ---

bool catSansAlternance(const E&, const L& l) { return ReferenceDuChamp(l, "NumeroAlternance") == 0; }
// The periods of the link's calendar (its links without alternation), in the order of index 4
// of the periods.
std::vector<std::uint32_t> catPeriodesDuCalendrier(const E& e, const L& l) {
  // Works in two passes: first the period numbers linked to the calendar are collected, then all
  // the periods are walked in index 4 and the linked ones kept. The second pass gives the order,
  // which the links themselves do not.
  std::vector<std::uint32_t> liees;
  // The current row is itself one of these links, so its table serves to read the others.
  TNetGenre* liens = l.Table;
  for (const std::uint32_t n : e.Referencants("RELATIONALTERNANCEPERIODECALENDRIER", "NumeroCalendrier",
                                              ReferenceDuChamp(l, "NumeroCalendrier"))) {
    const L lien{liens, n, TypeQo::ArticleEnPlace(liens->Curseur(), n)};
    // Links with an alternation are left out of the count as they would otherwise bring in periods
    // that have no row in this table.
    if (catSansAlternance(e, lien)) liees.push_back(ReferenceDuChamp(lien, "NumeroPeriode"));
  }
  std::vector<std::uint32_t> periodes;
  // As the walk goes over the periods and not over the links, a period linked twice still appears
  // once, and a link to a period that does not exist adds nothing.
  for (const std::uint32_t p : NumerosSelonIndex(TableDuGenre(e.Base, "PERIODE"), 4))
    if (std::find(liees.begin(), liees.end(), p) != liees.end()) periodes.push_back(p);
  return periodes;
}
// Position of the row's period within its calendar, counted from 1. If the calendar's periods in
// order are 7, 3 and 12, the link to period 3 gets ORDRE 2 and NP 3. A period that is not in the
// list gives 0.
V catOrdrePeriode(const E& e, const L& l) {
  const auto periodes = catPeriodesDuCalendrier(e, l);
  const auto it = std::find(periodes.begin(), periodes.end(), ReferenceDuChamp(l, "NumeroPeriode"));
  return V::DeNombre(it == periodes.end() ? 0 : static_cast<double>(it - periodes.begin() + 1));
}
// The same list is rebuilt for this column, so ORDRE and NP always rest on the same set of periods
// and ORDRE cannot exceed NP.
V catNombrePeriodes(const E& e, const L& l) {
  return V::DeNombre(static_cast<double>(catPeriodesDuCalendrier(e, l).size()));
}
V catGenreCalendrier(const E&, const L& l) {
  // The letter is chosen by position from the calendar's stored model: 0 gives T, 1 gives S and 2
  // gives P.
  static constexpr std::array<const char*, 3> lettres{"T", "S", "P"};
  return V::DeTexte(TexteEnumerationNotes(
      lettres, static_cast<std::uint32_t>(NombreDuChamp(l, "NumeroCalendrier>ModeleCalendrier"))));
}
// A row stands for one period of one calendar, not for a calendar: NCAL, NOM and NP repeat on each
// row of a calendar while ORDRE changes.
constexpr std::array catCalendrier{
    NombreN("NCAL", 6, "NumeroCalendrier"),
    TChampNotes{"NOM", 'C', 1, RegleNotes::Calcul, "NumeroCalendrier>ModeleCalendrier", 3, catGenreCalendrier},
    TChampNotes{"ORDRE", 'N', 6, RegleNotes::Calcul, "NumeroPeriode", 3, catOrdrePeriode},
    TChampNotes{"NP", 'N', 6, RegleNotes::Calcul, "NumeroCalendrier", 3, catNombrePeriodes}};
constexpr char catPrefixeDom[] = "DOM", catDomainePeriode[] = "NumeroPeriode>DomainePeriode";
std::vector<TChampNotes> catChampsCalendrier(const E&) {
  // The weeks are those of the period the link names, reached through its path, and the columns
  // are called DOM1 to DOM52.
  return catSemainesDe<catPrefixeDom, catDomainePeriode>({catCalendrier.begin(), catCalendrier.end()});
}

// --- People and establishments ---

constexpr std::array catPays{IdentPropreN("IDENT", 6), TexteN("CODE", 3, "Code"), TexteN("NOM", 30, "Nom"),
                             TexteN("NAT", 30, "Nationalite")};
// No secret leaves the base: the guardian's password field stays blank.
constexpr std::array catResponsable{IdentPropreN("IDENT", 10),
                                    RangN("ICIVILIT", 6, "Civilite"),
                                    TexteN("NOM", 20, "Nom"),
                                    TexteN("PRENOMS", 25, "Prenoms"),
                                    NombreN("IDPRV", 10, "IdPrv"),
                                    TexteN("ADRESSE1", 32, "Adresse1"),
                                    TexteN("ADRESSE2", 32, "Adresse2"),
                                    TexteN("ADRESSE3", 32, "Adresse3"),
                                    TexteN("ADRESSE4", 32, "Adresse4"),
                                    TexteN("CODEPOST", 5, "CodePostal"),
                                    IdentN("IVILLE", 6, "Ville"),
                                    IdentN("IPAYS", 6, "Pays"),
                                    TexteN("EMAIL", 50, "EMail"),
                                    DrapeauN("SEULRESP", "SeulResponsable"),
                                    DrapeauN("DESTBULL", "DestinataireBulletin"),
                                    BlancN("MOTPASSE", 'C', 16),
                                    TexteN("TELEPHON", 20, "Telephone"),
                                    TexteN("PORTABLE", 20, "TelephonePortable"),
                                    TexteN("TELBUR", 20, "AutreTelephone"),
                                    DrapeauN("SMS", "AvecSMS"),
                                    IdentN("SITUATION", 10, "Situation"),
                                    IdentN("PROFESSION", 10, "Profession"),
                                    NombreN("NBENFCH", 10, "NbEnfantsACharge"),
                                    NombreN("NBENF2D", 10, "NbEnfantsACharge2ndDeg"),
                                    DrapeauN("DELEGUE", "EstDelegue"),
                                    DrapeauN("ADRPRIVEE", "AdressePrivee")};
constexpr std::array catEtablissement{TexteN("NOM", 255, "Nom"),
                                      TexteN("ADR", 255, "Adresse"),
                                      NombreN("GENRE", 6, "GenreEtablissement"),
                                      TexteN("NUM", 8, "NumeroRNE"),
                                      TexteN("CP", 5, "CP"),
                                      TexteN("VILLE", 30, "Ville"),
                                      TexteN("ACA", 30, "Academie"),
                                      TexteN("DEP", 40, "Departement"),
                                      TexteN("SEC", 20, "TelSecretariat"),
                                      TexteN("SCO", 20, "TelScolarite"),
                                      TexteN("FAX", 20, "Fax")};
// Has its own layout because it carries a long description where the lists built on catListe have
// two labels and a CODEGEP.
constexpr std::array catRegimeSortie{IdentPropreN("IDENT", 10), TexteN("CODE", 3, "Code"),
                                     TexteN("DESC", 255, "Description")};

// --- The base's settings and hours ---

// Day-of-week number d (1 Sunday .. 7 Saturday) is an open day of the grid.
template <int Jour>
V catJourOuvre(const E& e, const L&) {
  // Turns the day number into a position counted from the grid's first day. If the week starts on
  // Monday (2), Monday gives 0 and Sunday (1) gives -1, which the added 7 brings to 6. In C++ a
  // remainder keeps the sign, so without it Sunday would index before the array.
  const int position = ((Jour - e.Grille.PremierJourSemaine) % 7 + 7) % 7;
  return V::DeNombre(e.Grille.JoursOuverts[static_cast<std::size_t>(position)] ? 1 : 0);
}
// First place of the midday break: the morning's end as the settings give it, or 0 without base
// information.
std::int32_t catDebutPension(const E& e) { return e.Infos != nullptr ? FinMatinee(e.Infos->DemiPension) : 0; }
// Last place of the break, hence the 1 taken off: the afternoon's start is already outside. A
// morning ending at 8 and an afternoon starting at 12 give the places 8 to 11.
std::int32_t catFinPension(const E& e) { return e.Infos != nullptr ? DebutApresMidi(e.Infos->DemiPension) - 1 : 0; }
// The settings make a table of a single row, without any source genre.
std::uint32_t catUneLigne(const E&) { return 1; }
// All the values come from the export or from the program's version, and none from the row. Those
// that need the base information fall back to 0 when it is absent, so the row can always be
// written.
constexpr std::array catConstante{
    CalculN("PREMDATE", 'D', 8, [](const E& e, const L&) { return V::DeDate(e.Infos ? e.Infos->DebutAnnee() : 0); }),
    CalculN("DERDATE", 'D', 8, [](const E& e, const L&) { return V::DeDate(e.Infos ? e.Infos->FinAnnee() : 0); }),
    CalculN("LUNDI", 'N', 1, catJourOuvre<2>),
    CalculN("MARDI", 'N', 1, catJourOuvre<3>),
    CalculN("MERCREDI", 'N', 1, catJourOuvre<4>),
    CalculN("JEUDI", 'N', 1, catJourOuvre<5>),
    CalculN("VENDREDI", 'N', 1, catJourOuvre<6>),
    CalculN("SAMEDI", 'N', 1, catJourOuvre<7>),
    CalculN("DIMANCHE", 'N', 1, catJourOuvre<1>),
    CalculN("DEBPENSION", 'N', 2, [](const E& e, const L&) { return V::DeNombre(catDebutPension(e)); }),
    CalculN("FINPENSION", 'N', 2, [](const E& e, const L&) { return V::DeNombre(catFinPension(e)); }),
    CalculN("PLACEPARJ", 'N', 6, [](const E& e, const L&) { return V::DeNombre(e.Grille.PlacesParJour); }),
    CalculN("PLACEPARH", 'N', 6,
            [](const E& e, const L&) { return V::DeNombre(e.Infos ? e.Infos->PasParSequence() : 0); }),
    CalculN("DUREESEQ", 'N', 6,
            [](const E& e, const L&) {
              // Length of one sequence in minutes: with 4 steps of 15 minutes it is 60.
              return V::DeNombre(e.Infos ? MinutesDePas(e.Grille, e.Infos->PasParSequence()) : 0);
            }),
    CalculN("DEBMNPENSI", 'N', 5,
            [](const E& e, const L&) {
              // A place of the day is also a place of the week, on the week's first day, so the
              // weekly conversion can be used for it.
              return V::DeNombre(MinutesDansSemaine(e.Grille, static_cast<std::uint32_t>(catDebutPension(e))));
            }),
    CalculN("FINMNPENSI", 'N', 5,
            [](const E& e, const L&) {
              return V::DeNombre(MinutesDansSemaine(e.Grille, static_cast<std::uint32_t>(catFinPension(e))));
            }),
    CalculN("VERPROD", 'C', 255, [](const E&, const L&) { return V::DeTexte(VersionProgrammeBase().Produit()); }),
    CalculN("VERVERS", 'N', 4, [](const E&, const L&) { return V::DeNombre(VersionProgrammeBase().Majeure); }),
    CalculN("VERSOUS", 'N', 4, [](const E&, const L&) { return V::DeNombre(VersionProgrammeBase().Mineure); }),
    CalculN("VERREAL", 'N', 4, [](const E&, const L&) { return V::DeNombre(VersionProgrammeBase().Release); }),
    CalculN("VERSSREA", 'N', 4, [](const E&, const L&) { return V::DeNombre(VersionProgrammeBase().Build); }),
    CalculN("IMPDATE", 'D', 8, [](const E& e, const L&) { return V::DeDate(e.DateExport); })};

// One row for each place of the day, so the row number is the place, from 0 on.
std::uint32_t catPlacesDuJour(const E& e) { return e.Grille.PlacesParJour; }
template <std::uint32_t Bord>
V catHeureTexte(const E& e, const L& l) {
  // Bord picks the edge of the place, 0 for its start and 1 for its end. Without base information
  // the text is empty.
  return V::DeTexte(e.Infos != nullptr ? TexteHeureNotes(HeurePlace(*e.Infos, Bord, l.Numero)) : std::string());
}
template <std::uint32_t Bord>
V catHeure(const E& e, const L& l) {
  return V::DeDate(e.Infos != nullptr ? HeurePlace(*e.Infos, Bord, l.Numero) : 0);
}
template <std::uint32_t Bord, std::uint32_t Indicateur>
V catIndicateurHeure(const E& e, const L& l) {
  // The pointer is tested first and the && stops there when it is null, so the indicator is only
  // read when there is something to read. The columns use indicator 0 for ECRAN and 1 for IMPR.
  return V::DeNombre(e.Infos != nullptr && IndicateurHeurePlace(*e.Infos, Bord, l.Numero, Indicateur) ? 1 : 0);
}
// Rows count places, of which a day may have more than it has sequences. The first rows therefore
// also describe the sequences: with 40 places and 10 sequences, rows 0 to 9 do and rows 10 to 39
// do not. A true answer also promises that the base information is present.
bool catAvecSequence(const E& e, const L& l) { return e.Infos != nullptr && l.Numero < e.Infos->SequencesParJour(); }
template <std::uint32_t Indicateur>
V catIndicateurSequence(const E& e, const L& l) {
  // Relies on catAvecSequence for both the pointer and the range, so it must stay first in the
  // condition. Rows beyond the last sequence give 0.
  return V::DeNombre(catAvecSequence(e, l) && IndicateurSequence(*e.Infos, l.Numero, Indicateur) ? 1 : 0);
}
// Two subjects share each row: the edges of place number n and, as long as there is one, the
// sequence number n. The two are not related in time; sequence 3 is not the one that contains
// place 3.
constexpr std::array catLibelleHeure{
    CalculN("STRHEURDEB", 'C', 6, catHeureTexte<0>),
    CalculN("HEUREDEB", 'D', 8, catHeure<0>),
    CalculN("ECRANDEB", 'N', 1, catIndicateurHeure<0, 0>),
    CalculN("IMPRDEB", 'N', 1, catIndicateurHeure<0, 1>),
    CalculN("STRHEURFIN", 'C', 6, catHeureTexte<1>),
    CalculN("HEUREFIN", 'D', 8, catHeure<1>),
    CalculN("ECRANFIN", 'N', 1, catIndicateurHeure<1, 0>),
    CalculN("IMPRFIN", 'N', 1, catIndicateurHeure<1, 1>),
    CalculN("NOMSEQ", 'C', 6,
            [](const E& e, const L& l) {
              // Rows beyond the last sequence have a blank name, which distinguishes them from a
              // sequence whose flags are merely 0.
              return catAvecSequence(e, l) ? V::DeTexte(LibelleSequence(*e.Infos, l.Numero)) : V::Blanc();
            }),
    CalculN("ECRANSEQ", 'N', 1, catIndicateurSequence<0>),
    CalculN("IMPRSEQ", 'N', 1, catIndicateurSequence<1>),
    CalculN("AFFICHSEQ", 'N', 1, [](const E& e, const L&) {
      // A setting of the whole base, repeated on every row because this table has no other place
      // for it.
      return V::DeNombre(e.Infos != nullptr && e.Infos->AffichageSequences() ? 1 : 0);
    })};

// --- Course labels ---

constexpr std::array catEtiquette{IdentPropreN("IDENT", 6), TexteN("CODE", 2, "Code"),
                                  TexteN("LIBELLE", 40, "Libelle")};
// A label is attached to a course for one week number, so a course may have several rows here. The
// label is joined by ident, the course by its rank in index 7.
constexpr std::array catCoursEtiquette{IdentPropreN("IDENT", 6), RangN("COURS", 6, "NumeroCours", 7),
                                       IdentN("ETIQUETTE", 6, "NumeroEtiquette"), NombreN("SEMAINE", 6, "Semaine")};

// The declarations, each a file.
using T = TTableNotes;
// The entries name only the members they need, and the rest keep their defaults. C++ requires such
// named members to follow the order in which the structure declares them, so a new one cannot be
// put just anywhere.
constexpr T tMatiere{.Fichier = "ZOK_MATIERE.DBF", .Source = "MATIERE", .Champs = catMatiere};
constexpr T tCivilite{.Fichier = "ZOK_CIVILITE.DBF", .Source = "CIVILITE", .Champs = catCivilite};
constexpr T tVille{.Fichier = "ZOK_VILLE.DBF", .Source = "VILLE", .Champs = catVille};
constexpr T tProfession{.Fichier = "ZOK_PROFESSION.DBF", .Source = "PROFESSION", .Index = 1, .Champs = catListe<2>};
constexpr T tSituation{.Fichier = "ZOK_SITUATION.DBF", .Source = "SITUATION", .Index = 1, .Champs = catListe<2>};
constexpr T tProfessionSituation{.Fichier = "ZOK_RELATIONPROFESSIONSITUATION.DBF",
                                 .Source = "RELATIONPROFESSIONSITUATION",
                                 .Index = 1,
                                 .Champs = catProfessionSituation};
constexpr T tMotifSortie{.Fichier = "ZOK_MOTIFSORTIE.DBF", .Source = "MOTIFSORTIE", .Index = 1, .Champs = catListe<2>};
constexpr T tProvenance{.Fichier = "ZOK_PROVENANCE.DBF", .Source = "PROVENANCE", .Index = 1, .Champs = catListe<1>};
constexpr T tStatutEleve{.Fichier = "ZOK_STATUTELEVE.DBF", .Source = "STATUTELEVE", .Index = 1, .Champs = catListe<2>};
constexpr T tLienParente{.Fichier = "ZOK_LIENPARENTE.DBF", .Source = "LIENPARENTE", .Index = 1, .Champs = catListe<1>};
constexpr T tDiscipline{.Fichier = "ZOK_DISCIPLINE.DBF", .Source = "DISCIPLINE", .Champs = catDiscipline};
constexpr T tSite{.Fichier = "ZOK_SITE.DBF", .Source = "SITE", .Champs = catSite};
constexpr T tPonderation{
    .Fichier = "ZOK_PONDERATION.DBF", .Source = "PONDERATION", .Index = 4, .Champs = catPonderation};
constexpr T tAlternance{.Fichier = "ZOK_ALTERNANCE.DBF", .Source = "ALTERNANCE", .Champs = catAlternance};
// Without a Source the number of rows comes from the function in Lignes, here the 52 weeks.
constexpr T tPeriode{.Fichier = "ZOK_PERIODE.DBF", .Champs = catPeriode, .Lignes = catSemaines};
constexpr T tModalite{.Fichier = "ZOK_MODALITE.DBF", .Source = "MODALITE", .Champs = catModalite};
constexpr T tNiveau{.Fichier = "ZOK_NIVEAU.DBF", .Source = "NIVEAU", .Champs = catNiveau};
constexpr T tLibelleCours{.Fichier = "ZOK_LIBELLECOURS.DBF", .Source = "LIBELLECOURS", .Champs = catLibelleCours};
constexpr T tGroupe{
    .Fichier = "ZOK_GROUPE.DBF", .Source = "GROUPE", .Filtre = catGroupeDeLEtablissement, .Champs = catGroupe};
constexpr T tClasse{
    .Fichier = "ZOK_CLASSE.DBF", .Source = "CLASSE", .Filtre = catClasseDeLEtablissement, .Champs = catClasse};
constexpr T tPartition{
    .Fichier = "ZOK_PARTITION.DBF", .Source = "PARTITION", .Filtre = catClasseReferencee, .Champs = catPartition};
// The filter has to go through the partition, as a part does not name its class directly.
constexpr T tPartie{
    .Fichier = "ZOK_PARTIE.DBF", .Source = "PARTIEDECLASSE", .Filtre = catPartitionReferencee, .Champs = catPartie};
// No filter is given, so the establishment restriction does not shorten the list of rooms.
constexpr T tSalle{.Fichier = "ZOK_SALLE.DBF", .Source = "SALLE", .Champs = catSalle};
constexpr T tProfesseur{.Fichier = "ZOK_PROFESSEUR.DBF",
                        .Source = "PROFESSEUR",
                        .Filtre = catProfesseurDeLEtablissement,
                        .Champs = catProfesseur};
constexpr T tContrainteMatiereClasse{.Fichier = "ZOK_CNTMATIERECLASSE.DBF",
                                     .Source = "CONTRAINTEMATIERECLASSE",
                                     .Filtre = catClasseReferencee,
                                     .Champs = catContrainteMatiereClasse};
constexpr T tProfMatiere{
    .Fichier = "ZOK_RELATIONPROFMATIERE.DBF", .Source = "RELATIONPROFMATIERE", .Champs = catProfMatiere};
constexpr T tProfNiveau{
    .Fichier = "ZOK_RELATIONPROFNIVEAU.DBF", .Source = "RELATIONPROFNIVEAU", .Index = 5, .Champs = catProfNiveau};
constexpr T tProfsIncompatibles{
    .Fichier = "ZOK_PROFINCOMPATIBLE.DBF", .Source = "RELATIONPROFSINCOMPATIBLES", .Champs = catProfsIncompatibles};
// Filtre serves the establishment restriction, while Garder holds the rule on status and domain.
// ChampsVariables replaces Champs because the week columns are added at run time.
constexpr T tCours{.Fichier = "ZOK_COURS.DBF",
                   .Source = "COURS",
                   .Index = 7,
                   .Filtre = catCoursDeLEtablissement,
                   .Garder = catCoursEcrit,
                   .ChampsVariables = catChampsCours};
// Filtre and Garder are the counterparts of those of tCours, seen from the link. Whoever changes
// one of the two tables must change the other, or links would remain to courses that are not
// written.
constexpr T tRelationCours{.Fichier = "ZOK_RELATIONCOURS.DBF",
                           .Source = "RELATIONCOURSRESSOURCE",
                           .Index = 4,
                           .Filtre = catRelationDeLEtablissement,
                           .Champs = catRelationCours,
                           .Garder = catRelationEcrite};
constexpr T tJourFerie{.Fichier = "ZOK_JOURFERIE.DBF", .Source = "JOURFERIE", .Champs = catJourFerie};
constexpr T tSubstitut{.Fichier = "ZOK_RELATIONCOURSSUBSTITUT.DBF",
                       .Source = "RELATIONCOURSSUBSTITUT",
                       .ChampsVariables = catChampsSubstitut};
// Rows are taken in index 1, but the columns that refer to a MEF use its ident, so they do not
// depend on this order.
constexpr T tMef{.Fichier = "ZOK_MEF.DBF", .Source = "MEF", .Index = 1, .Champs = catMef};
constexpr T tPresident{.Fichier = "ZOK_PRESIDENT.DBF", .Source = "PRESIDENTCONSEIL", .Champs = catPresident};
constexpr T tPeriodeSession{
    .Fichier = "ZOK_PERIODESESSIONCONSEIL.DBF", .Source = "PERIODESESSIONCONSEIL", .Champs = catPeriodeSession};
constexpr T tSession{.Fichier = "ZOK_SESSIONCONSEIL.DBF", .Source = "SESSIONCONSEIL", .Champs = catSession};
constexpr T tConseil{.Fichier = "ZOK_CONSEILDECLASSE.DBF", .Source = "CONSEILDECLASSE", .Champs = catConseil};
constexpr T tHoraireSession{
    .Fichier = "ZOK_HORAIRESESSION.DBF", .Source = "HORAIRESESSION", .Index = 0, .Champs = catHoraireSession};
constexpr T tIndispoConseil{.Fichier = "ZOK_INDISPONIBILITECONSEIL.DBF",
                            .Source = "INDISPONIBILITECONSEIL",
                            .Index = 0,
                            .Champs = catIndispoConseil};
constexpr T tIndispoParticipant{.Fichier = "ZOK_INDISPONIBILITEPARTICIPANT.DBF",
                                .Source = "INDISPONIBILITEPARTICIPANTCONSEIL",
                                .Index = 0,
                                .Champs = catIndispoParticipant};
constexpr T tAutreParticipant{
    .Fichier = "ZOK_AUTREPARTICIPANTCONSEIL.DBF", .Source = "AUTREPARTICIPANTCONSEIL", .Champs = catAutreParticipant};
constexpr T tConvocation{
    .Fichier = "ZOK_CONVOCATION.DBF", .Source = "CONVOCATIONCONSEIL", .Index = 0, .Champs = catConvocation};
constexpr T tCoursGenant{
    .Fichier = "ZOK_COURSGENANTSESSION.DBF", .Source = "COURSGENANTSESSION", .Index = 0, .Champs = catCoursGenant};
constexpr T tMotifAbsence{.Fichier = "ZOK_MOTIFDABSENCE.DBF", .Source = "MOTIFABSENCE", .Champs = catMotifAbsence};
constexpr T tAbsence{.Fichier = "ZOK_ABSENCE.DBF", .Source = "ABSENCE", .Champs = catAbsence};
constexpr T tAnnulation{
    .Fichier = "ZOK_ANNULATIONCOURS.DBF", .Source = "ANNULATIONCOURS", .ChampsVariables = catChampsAnnulation};
constexpr T tClasseMef{.Fichier = "ZOK_RELATIONCLASSEMEF.DBF",
                       .Source = "RELATIONCLASSEMEF",
                       .Filtre = catClasseReferenceeParClasse,
                       .Champs = catClasseMef};
constexpr T tMatiereMef{
    .Fichier = "ZOK_RELATIONMATIEREMEF.DBF", .Source = "RELATIONMATIEREMEF", .Champs = catMatiereMef};
constexpr T tServicePrev{.Fichier = "ZOK_SERVICEPREV.DBF", .Source = "SERVICEPREVISIONNEL", .Champs = catServicePrev};
constexpr T tServiceRepart{
    .Fichier = "ZOK_SERVICEREPART.DBF", .Source = "SERVICEREPARTITION", .Index = 7, .Champs = catServiceRepart};
constexpr T tServiceRepartCours{.Fichier = "ZOK_RELATIONSERVICEREPARTCOURS.DBF",
                                .Source = "RELATIONSERVICEREPARTCOURS",
                                .Champs = catServiceRepartCours};
constexpr T tServiceRepartClasse{.Fichier = "ZOK_RELATIONSERVICEREPARTCLASSE.DBF",
                                 .Source = "RELATIONSERVICEREPARTCLASSE",
                                 .Champs = catServiceRepartClasse};
constexpr T tCoursServicePrev{.Fichier = "ZOK_RELATIONCOURSSERVICEPREV.DBF",
                              .Source = "RELATIONCOURSSERVICEPREVISIONNEL",
                              .Index = 1,
                              .Champs = catCoursServicePrev};
// The source is the link table, not the calendars, which is why each row is a pair of calendar and
// period. The condition in Continuer is the one catPeriodesDuCalendrier applies to the links it
// counts.
constexpr T tCalendrier{.Fichier = "ZOK_CALENDRIER.DBF",
                        .Source = "RELATIONALTERNANCEPERIODECALENDRIER",
                        .Continuer = catSansAlternance,
                        .ChampsVariables = catChampsCalendrier};
// The columns must be built at run time, since their number depends on the student with the most
// groups.
constexpr T tEleve{
    .Fichier = "ZOK_ELEVE.DBF", .Source = "ELEVE", .Filtre = catEleveDeLEtablissement, .ChampsVariables = catChampsEleve};
constexpr T tResponsablesEleve{
    .Fichier = "ZOK_RESPONSABLESELEVE.DBF", .Source = "RESPONSABLESELEVE", .Champs = catResponsablesEleve};
constexpr T tMatiereEleve{
    .Fichier = "ZOK_MATIEREELEVE.DBF", .Source = "RELATIONMATIEREELEVE", .Champs = catMatiereEleve};
constexpr T tPays{.Fichier = "ZOK_PAYS.DBF", .Source = "PAYS", .Champs = catPays};
constexpr T tResponsable{
    .Fichier = "ZOK_RESPONSABLE.DBF", .Source = "RESPONSABLE", .Index = 1, .Champs = catResponsable};
// One row without source: Lignes answers 1 and the columns ignore the row they are given.
constexpr T tConstante{.Fichier = "ZOK_CONSTANTE.DBF", .Champs = catConstante, .Lignes = catUneLigne};
constexpr T tEtablissement{.Fichier = "ZOK_ETAB.DBF",
                           .Source = "ETABLISSEMENT",
                           .Filtre = catEtablissementCourant,
                           .Champs = catEtablissement};
// As many rows as the day has places; the columns take the row number as place and as sequence.
constexpr T tLibelleHeure{.Fichier = "ZOK_LIBELLEHEURE.DBF", .Champs = catLibelleHeure, .Lignes = catPlacesDuJour};
constexpr T tRegime{.Fichier = "ZOK_REGIME.DBF", .Source = "REGIME", .Index = 1, .Champs = catListe<2>};
constexpr T tRegimeSortie{
    .Fichier = "ZOK_REGIMESORTIE.DBF", .Source = "REGIMESORTIE", .Index = 1, .Champs = catRegimeSortie};
// The only file name in the catalogue that is not all in capitals. On a file system that tells
// case apart, its spelling counts.
constexpr T tEtiquette{.Fichier = "ZOK_EtiquetteCours.DBF", .Source = "ETIQUETTECOURS", .Champs = catEtiquette};
constexpr T tCoursEtiquette{.Fichier = "ZOK_RELATIONCOURSETIQUETTE.DBF",
                            .Source = "RELATIONCOURSETIQUETTE",
                            .Index = 1,
                            .Champs = catCoursEtiquette};

// A declaration has effect only once it is listed here. The array holds pointers, so the
// declarations must stay objects of namespace scope, and the order in which they are handed out is
// the one below, which is not that in which they are declared.
constexpr std::array catTables{
    // Reference data.
    &tMatiere, &tCivilite, &tVille, &tProfession, &tSituation, &tProfessionSituation, &tMotifSortie, &tProvenance,
    &tStatutEleve, &tLienParente, &tDiscipline, &tSite, &tPonderation, &tAlternance, &tPeriode, &tModalite, &tNiveau,
    &tLibelleCours,
    // Teachers, classes, groups and rooms.
    &tProfesseur, &tGroupe, &tClasse, &tPartition, &tPartie, &tSalle, &tContrainteMatiereClasse, &tProfMatiere,
    &tProfNiveau, &tProfsIncompatibles,
    // Councils and courses.
    &tPresident, &tCours, &tRelationCours, &tPeriodeSession, &tSession, &tConseil, &tHoraireSession, &tIndispoConseil,
    &tIndispoParticipant, &tAutreParticipant, &tConvocation, &tCoursGenant,
    // Holidays, absences, cancellations and substitutions.
    &tJourFerie, &tMotifAbsence, &tAbsence, &tAnnulation, &tSubstitut,
    // MEF and forecast services.
    &tMef, &tClasseMef, &tMatiereMef, &tServicePrev,
    // Students and their guardians.
    &tPays, &tResponsablesEleve, &tResponsable, &tEleve, &tMatiereEleve,
    // Distribution services.
    &tServiceRepart, &tServiceRepartCours, &tServiceRepartClasse, &tCoursServicePrev,
    // Settings, establishments, hours, regimes and course labels.
    &tConstante, &tEtablissement, &tLibelleHeure, &tCalendrier, &tRegime, &tRegimeSortie, &tEtiquette,
    &tCoursEtiquette};

}  // namespace

// Returns a view of the constant array: nothing is copied, the caller has nothing to free, and
// both the view and the pointers in it stay valid until the program ends.
std::span<const TTableNotes* const> CatalogueNotes() { return std::span<const TTableNotes* const>(catTables); }

// Writes a time given as a fraction of a day in the form HH:MM, as used by the hour columns of
// sessions and places.
std::string TexteHeureNotes(double heure) {
  // Rounded to the nearest minute, because most times have no exact binary fraction: 08:20 may
  // come out as 499.9999 minutes, and cutting that off would show 08:19.
  const auto minutes = static_cast<std::int32_t>(std::lround(heure * 1440));
  char t[16];
  // The remainder by 100 keeps the hours to two digits, so the text fits the columns of width 6. A
  // full day, 1.0, gives 1440 minutes and is shown as 24:00, not 00:00.
  std::snprintf(t, sizeof t, "%02d:%02d", (minutes / 60) % 100, minutes % 60);
  return t;
}

}  // namespace brevanor
