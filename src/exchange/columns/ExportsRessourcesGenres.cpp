// The five resource kinds of the column exports: their columns, their walks.
#include <array>
#include <cmath>
#include <cstdio>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "exchange/columns/Convertisseurs.h"
#include "exchange/columns/ExportsRessources.h"
#include "model/administration/ListesLibellees.h"
#include "model/administration/Villes.h"
#include "model/courses/Classes.h"
#include "model/courses/Effectifs.h"
#include "model/courses/Professeurs.h"
#include "model/orders/Genres.h"
#include "model/people/InfosProfesseurs.h"
#include "model/people/Pays.h"
#include "model/people/RelationSalles.h"
#include "model/people/Salles.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Grades.h"
#include "model/reference/Matieres.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/MarquesExtraction.h"
#include "netbase/NetBase.h"
#include "platform/Dates.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_Couleur{"ExportsRessources_RS_Couleur", "Couleur"};

std::string genresDecimal(std::uint32_t n) { return std::to_string(n); }

// "%0.4d.%0.2d": the rank of a group or class and the rank of its component.
std::string genresNumeroComposante(std::int32_t rang, std::int32_t composante) {
  // Rank 3 and component 2 give "0003.02", the seven characters of the NUMERO column. A rank above
  // 9999 is written in full and widens the text; two 32-bit numbers and the point still fit in the
  // buffer.
  std::array<char, 32> texte{};
  (void)std::snprintf(texte.data(), texte.size(), "%04d.%02d", rang, composante);
  return texte.data();
}

// A level's label, as the group kind's services give it.
std::string genresLibelleNiveau(TNetBase* base, std::uint32_t niveau) {
  // Without a base, a context or group services, the level is an empty text rather than an error.
  if (base == nullptr || base->Contexte() == nullptr) return {};
  IServicesGroupes* s = ServicesDesGroupes(*base->Contexte(), base->GetNumero());
  return s != nullptr ? s->LibelleNiveau(niveau) : std::string();
}

}  // namespace

// ---- Subjects --------------------------------------------------------------------------

namespace {

using CM = TColonneExport<TExportEnColonnesMatiere>;
// The result of the read is dropped because Suivant checks that the subject exists before Remplir
// calls the column routines.
TypeMatiere matieresArticle(const TExportEnColonnesMatiere& e) {
  TypeMatiere m;
  (void)TMatiere::Lire(e.Base, e.Matiere, m);
  return m;
}
// The order of the entries is the order in which the fields are declared. The key must be unique
// in its table, since Remplir finds the field again by the key alone. An integer column leaves the
// text routine null and gives the second one; DefinirChamps chooses the field class on that same
// test, which makes the casts in Remplir valid.
const CM colonnesMatieres[] = {
    {"NUMERO", 7, {"WinExportNoMatiere"}, {"WinExportNumero"}, "NUMERO", nullptr, nullptr,
     [](TExportEnColonnesMatiere& e) { return e.Compteur; }},
    {"CODE", 7, {"WinExporCODE1"}, {"WinExporCODE"}, "CODE", nullptr,
     [](TExportEnColonnesMatiere& e) { return TMatiere::GetCode(e.Base, e.Matiere); }},
    {"LIBELLE", 31, {"WinExporLibelle"}, {"WinExporLIBELLEC"}, "LIBELLE", nullptr,
     [](TExportEnColonnesMatiere& e) { return TMatiere::LibelleDe(e.Base, e.Matiere); }},
    {"COULEUR", 9, {nullptr, &RS_Couleur}, {nullptr, &RS_Couleur}, "COULEUR", nullptr,
     [](TExportEnColonnesMatiere& e) {
       // Eight hexadecimal digits after "$" fill the width of 9: the value 0xFF8000 gives
       // "$00FF8000".
       std::array<char, 16> texte{};
       (void)std::snprintf(texte.data(), texte.size(), "$%08X", matieresArticle(e).CouleurMatiere);
       return std::string(texte.data());
     }},
};

}  // namespace

TExportEnColonnesMatiere::TExportEnColonnesMatiere(TNetBase* base, TServicesExportRessources* services,
                                                   const TProprietes* options)
    : TExportEnColonnesDeclare(base, services, options) {
  // Called from the constructor of the kind and not from a base class, because a virtual call made
  // while a base is under construction does not reach the overrides of the derived classes. The
  // other kinds follow the same rule.
  Initialiser();
}

std::span<const CM> TExportEnColonnesMatiere::Colonnes() { return colonnesMatieres; }

// The order of the index is kept as it is: unlike the other kinds, this one does not call
// Services.Ordonner. Setting Suivante back to 0 also makes the next NumeroSuivant announce the
// progress maximum again.
void TExportEnColonnesMatiere::Debut() {
  Compteur = 0;
  Suivante = 0;
  Lignes.clear();
  // The extracted subjects in the order of their sort value (index 7: extracted, sort value);
  // the no-subject article is no subject and is never written.
  TMatiere::PourChaque(Base, 7, [&](std::uint32_t n, const TypeMatiere& m) {
    if (m.EstExtraite != 0 && !TMatiere::EstVide(m)) Lignes.push_back(n);
    return false;
  });
}

void TExportEnColonnesMatiere::Fin() { Lignes.clear(); }

bool TExportEnColonnesMatiere::Suivant(TExport& exportation) {
  // The progress maximum is the figure given by NombreArticles and not the count of listed rows,
  // so a run can finish with fewer rows than the maximum announced.
  if (!NumeroSuivant(Matiere, TMatiere::NombreArticles(Base))) return false;
  // The number was noted by Debut, so the record is checked again when its row comes up. Compteur
  // has already been increased and gives the rank of this row.
  if (!TMatiere::Existe(Base, Matiere)) return EchecLigne(Compteur, Matiere);
  Remplir(exportation);
  return true;
}

void TExportEnColonnesMatiere::Titre(std::string& texte) { texte = TexteTraduit("FicExporMatieres"); }

// ---- Teachers --------------------------------------------------------------------------

namespace {

using CP = TColonneExport<TExportEnColonnesProfesseur>;
using TP = TexteProfesseur;

// The field is a template parameter so that each instance is a plain function with the signature
// of the Texte pointer in the column table.
template <TP champ>
std::string professeursTexte(TExportEnColonnesProfesseur& e) {
  return TAccesProfesseurs::Texte(e.Base, e.Professeur, champ);
}
// Reads the record again on each call, so a column sees changes made by a column routine that ran
// before it, as the computed values of HSA need.
TypeProfesseur professeursArticle(const TExportEnColonnesProfesseur& e) {
  TypeProfesseur p;
  (void)TAccesProfesseurs::LireArticle(e.Base, e.Professeur, p);
  return p;
}
// The administrative record of the row's teacher; a teacher without one reads as empty.
TypeInfosProfesseur professeursInfos(const TExportEnColonnesProfesseur& e) {
  TypeInfosProfesseur i;
  // A failed read resets the whole record, so nothing half filled reaches a column. The zero
  // numbers that result are what the columns below test as "not set".
  if (e.Infos == 0 || !TInfosProfesseur::LireArticle(e.Base, e.Infos, i)) i = TypeInfosProfesseur{};
  return i;
}
// The member pointer as template parameter gives one plain function per text field. The record is
// held in a local variable because LireTexteCourt receives the address of one of its members.
template <auto membre>
std::string professeursInfosTexte(TExportEnColonnesProfesseur& e) {
  const TypeInfosProfesseur i = professeursInfos(e);
  return LireTexteCourt(&(i.*membre));
}
template <double TypeInfosProfesseur::*membre>
std::string professeursInfosDate(TExportEnColonnesProfesseur& e) {
  // A teacher without a record gives an empty text, and so does a record whose date is 0, through
  // TexteDateExport.
  return e.Infos == 0 ? std::string() : TexteDateExport(professeursInfos(e).*membre);
}
std::string professeursInfosListe(TExportEnColonnesProfesseur& e, const TGenreTable& genre,
                                  std::uint32_t TypeInfosProfesseur::*membre) {
  // The number designates an entry of a labelled list, and 0 means none chosen. Reading the member
  // before testing Infos is harmless, as professeursInfos gives an empty record in that case.
  const std::uint32_t n = professeursInfos(e).*membre;
  return e.Infos == 0 || n == 0 ? std::string() : TListeLibellee::GetLibelle(genre, e.Base, n);
}
// Serves two columns with different sources: DISC passes the discipline of the teacher's own
// record, DISCRECRUT that of the administrative record.
std::string professeursDiscipline(TNetBase* base, std::uint32_t discipline) {
  return discipline == 0 ? std::string() : TDiscipline::GetNomEtLibelle(base, discipline, " ");
}
// Weighted occupation less the apport, plus the AHE and the discharge as the AHE feature
// counts them.
std::string professeursHSA(TExportEnColonnesProfesseur& e) {
  (void)TAccesProfesseurs::MettreAJourValeursCalculees(e.Base, e.Professeur);
  // Must come after the update call, so that the sums below work on the values it leaves in the
  // record.
  const TypeProfesseur p = professeursArticle(e);
  const std::uint8_t ahe = e.Services.FonctionnaliteEnsemble("GestionAHE");
  // The figures are in days, as TDuree expects. A weighted occupation of 20 hours with an apport
  // of 18 gives 2/24, shown as two hours; an AHE of one hour brings it to three when its bit is
  // set. The result is negative when the occupation is below the apport.
  double jours = p.OccupationPonderee - p.QuotiteService;
  // The two bits are independent: either, both or neither may add its part, and a feature that is
  // off reads as 0 and adds nothing. They act on this sum alone; the AHEE and AHEA columns exist
  // whatever their state.
  if ((ahe & (1u << static_cast<unsigned>(TypeFonctionnaliteAHE::AHE_E))) != 0) jours += p.AHE;
  if ((ahe & (1u << static_cast<unsigned>(TypeFonctionnaliteAHE::AHE_A))) != 0) jours += p.Decharge;
  return e.TexteDureeDe(TDuree(jours));
}
// "*" without maximum, the whole hours when the maximum is a whole number of hours, else its
// duration.
std::string professeursMaxHoraire(TExportEnColonnesProfesseur& e) {
  // The maximum is stored in days: 0.75 gives 18 hours and the text "18", while 18 and a half
  // hours go on to the duration text.
  const double heures = professeursArticle(e).MaxHeuresServices * 24;
  if (heures <= 0) return "*";
  const double arrondi = std::round(heures);
  // Hours kept as a fraction of a day seldom multiply back to an exact integer, so a small
  // tolerance decides whether the number is whole.
  if (std::fabs(heures - arrondi) < 1e-6) return std::to_string(static_cast<std::int64_t>(arrondi));
  return professeursTexte<TP::MaxHeuresServices>(e);
}

// The columns come from three places: the teacher's record, the administrative record found
// through Infos, and the services for the occupation. The name and address columns of the
// administrative record carry no feature, so they stay in the export, empty, for a teacher who has
// no such record. The AHEE column shows the AHE field and AHEA the discharge, the same two amounts
// that professeursHSA adds under its feature bits.
const CP colonnesProfesseurs[] = {
    {"NUMERO", 7, {"WinExportNoProfesseur"}, {"WinExportNumero"}, "NUMERO", nullptr, nullptr,
     [](TExportEnColonnesProfesseur& e) { return e.Compteur; }},
    {"CIV", 6, {"WinExportCiv"}, {"WinExportCivil"}, "CIVIL", "GestionCivilite", &professeursTexte<TP::Civilite>},
    {"NOM", 31, {"WinExporNom"}, {"WinExporNOMC"}, "NOM", nullptr, &professeursTexte<TP::Nom>},
    {"PRENOM", 17, {"WinExportPrenom"}, {"WinExporPrenomC"}, "PRENOM", nullptr, &professeursTexte<TP::Prenom>},
    {"APPORT", 8, {"WinExportApp"}, {"WinExportApport"}, "APPORT", nullptr, &professeursTexte<TP::QuotiteService>},
    {"OCCUP", 8, {"WinExportOcc"}, {"WinExportOccupation"}, "OCCUPATION", nullptr,
     [](TExportEnColonnesProfesseur& e) { return e.TexteDureeDe(e.Services.Occupation(NomRessourceProfesseur, e.Professeur)); }},
    {"OCCUPPOND", 8, {"WinExportOccPond"}, {"WinExporPONDERE"}, "PONDERE", nullptr,
     &professeursTexte<TP::OccupationPonderee>},
    {"AHEE", 8, {"WinExporAHE"}, {"WinExporAHEC"}, "AHE-E", nullptr, &professeursTexte<TP::AHE>},
    {"AHEA", 8, {"WinExporAHEA"}, {"WinExporAHEAC"}, "AHE-A", nullptr, &professeursTexte<TP::Decharge>},
    {"HSA", 8, {"WinExporHSA"}, {"WinExporHSAC"}, "HSA", nullptr, &professeursHSA},
    {"DISC", 16, {"WinExporDiscipline"}, {"WinExporDISCIPLI"}, "DISCIPLINE", nullptr,
     [](TExportEnColonnesProfesseur& e) { return professeursDiscipline(e.Base, professeursArticle(e).Discipline); }},
    {"MAXHORAIRE", 6, {"WinExporMh"}, {"WinExporMH"}, "MH", nullptr, &professeursMaxHoraire},
    {"STATUT", 13, {"WinExportStatut"}, {"WinExportStatutC"}, "STATUT", nullptr, &professeursTexte<TP::Statut>},
    {"ABS", 6, {"WinExportAbsences"}, {"WinExportAbsence"}, "ABSENCES", nullptr,
     &professeursTexte<TP::DemiJourneesAbsence>},
    {"ABREV", 5, {"WinExportAbreviation"}, {"WinExportABREV"}, "ABREV", nullptr, &professeursTexte<TP::AbreviationNom>},
    {"EMAIL", 60, {"WinExportEmail"}, {"WinExportEMail"}, "EMAIL", nullptr, &professeursTexte<TP::EMail>},
    {"SMS", 1, {"WinExportAccepteSMS"}, {"WinExportAccepteSMS"}, "SMS", "GestionSMS", &professeursTexte<TP::AccepteSMS>},
    {"NOMJEUNEFILLE", 30, {"WinExportNomJeuneFille"}, {"WinImportExportNomJeuneFille"}, "NOM JFILLE", nullptr,
     &professeursInfosTexte<&TypeInfosProfesseur::NomJeuneFille>},
    {"ADRESSE1", 32, {"WinExportAdresse1"}, {"WinExportAdresse1C"}, "ADRESSE 1", nullptr,
     &professeursInfosTexte<&TypeInfosProfesseur::Adresse1>},
    {"ADRESSE2", 32, {"WinExportAdresse2"}, {"WinExportAdresse2C"}, "ADRESSE 2", nullptr,
     &professeursInfosTexte<&TypeInfosProfesseur::Adresse2>},
    {"ADRESSE3", 32, {"WinExportAdresse3"}, {"WinExportAdresse3C"}, "ADRESSE 3", nullptr,
     &professeursInfosTexte<&TypeInfosProfesseur::Adresse3>},
    {"ADRESSE4", 32, {"WinExportAdresse4"}, {"WinExportAdresse4C"}, "ADRESSE 4", nullptr,
     &professeursInfosTexte<&TypeInfosProfesseur::Adresse4>},
    {"CODEPOSTAL", 5, {"WinExportCodePostal"}, {"WinImportExportCodePostalC"}, "C POSTAL", nullptr,
     &professeursInfosTexte<&TypeInfosProfesseur::CodePostal>},
    {"VILLE", 30, {"WinExportVille"}, {"WinImportExportVille"}, "VILLE", nullptr,
     [](TExportEnColonnesProfesseur& e) {
       // Infos needs no test of its own here: without a record the town reads as 0, which gives
       // the empty text.
       const std::uint32_t v = professeursInfos(e).Ville;
       return v == 0 ? std::string() : TVille::GetLibelle(e.Base, v);
     }},
    {"PAYS", 30, {"WinExportationEnColonnesDataPays"}, {}, "PAYS", nullptr,
     [](TExportEnColonnesProfesseur& e) {
       const std::uint32_t p = professeursInfos(e).Pays;
       return p == 0 ? std::string() : TPays::GetNom(e.Base, p);
     }},
    {"TEL1", 20, {"WinExportTel1"}, {"WinImportExportTel1"}, "TEL 1", nullptr,
     &professeursInfosTexte<&TypeInfosProfesseur::NumeroTel1>},
    {"TEL2", 20, {"WinExportTel2"}, {"WinImportExportTel2"}, "TEL 2", nullptr,
     &professeursInfosTexte<&TypeInfosProfesseur::NumeroTel2>},
    {"DATENAIS", 10, {"WinExportDateNaissance"}, {"WinImportExportDateNaisEleve"}, "DATE NAISS", nullptr,
     &professeursTexte<TP::DateNaissance>},
    {"LIEUNAIS", 30, {"WinExportLieuNaissance"}, {"WinImportExportLieuNaisEleve"}, "LIEU NAISS", nullptr,
     &professeursTexte<TP::LieuNaissance>},
    {"INSEE", 13, {"WinExportNumeroInsee"}, {"WinImportExportNumeroINSEE"}, "N INSEE", nullptr,
     &professeursTexte<TP::NumeroInsee>},
    {"DISCRECRUT", 16, {"WinExportDisciplineRecrutement"}, {"WinImportExportDisciplineRecrut"}, "DISC RECRU",
     "GestionVSDesProfesseur",
     [](TExportEnColonnesProfesseur& e) {
       // Without a record the discipline would read as 0 and give the same empty text; the test on
       // Infos just spares the read.
       return e.Infos == 0 ? std::string() : professeursDiscipline(e.Base, professeursInfos(e).Discipline);
     }},
    {"DATEAFFECT", 10, {"WinExportDateAffectation"}, {"WinImportExportDateAffectation"}, "DATE AFFEC",
     "GestionVSDesProfesseur", &professeursInfosDate<&TypeInfosProfesseur::DateAffectation>},
    {"MODAFFECT", 25, {"WinExportModaliteAffectation"}, {"WinImportExportModaliteAffectation"}, "MOD AFFEC",
     "GestionVSDesProfesseur",
     [](TExportEnColonnesProfesseur& e) {
       return professeursInfosListe(e, GenreModaliteAffectation, &TypeInfosProfesseur::ModaliteAffectation);
     }},
    {"MODSERV", 25, {"WinExportModaliteService"}, {"WinImportExportModaliteService"}, "MOD SERVI",
     "GestionVSDesProfesseur", [](TExportEnColonnesProfesseur& e) {
       return professeursInfosListe(e, GenreModaliteService, &TypeInfosProfesseur::ModaliteService);
     }},
    {"DATEINSP", 10, {"WinExportDateInspection"}, {"WinImportExportDateInspection"}, "DATE INSP",
     "GestionVSDesProfesseur", &professeursInfosDate<&TypeInfosProfesseur::DateInspection>},
    // Wide enough for a mark with two decimals ("12.50").
    {"NOTEINSP", 5, {"WinExportNoteInspection"}, {"WinImportExportNoteInspection"}, "NOTE INSP",
     "GestionVSDesProfesseur", &professeursTexte<TP::NoteInspection>},
    {"GRADE", 25, {"WinExportGrade"}, {"WinImportExportGradeC"}, "GRADE", "GestionVSDesProfesseur",
     [](TExportEnColonnesProfesseur& e) {
       const std::uint32_t g = professeursInfos(e).Grade;
       return g == 0 ? std::string() : LibelleGrade(e.Base, g);
     }},
    {"DATEGRADE", 10, {"WinExportDateGrade"}, {"WinImportExportDateGradeC"}, "DATE GRADE", "GestionVSDesProfesseur",
     &professeursInfosDate<&TypeInfosProfesseur::DateGrade>},
    {"ECHELONGRADE", 2, {"WinExportEchelonGrade"}, {"WinImportExportEchelonGrade"}, "ECHE GRADE",
     "GestionVSDesProfesseur",
     [](TExportEnColonnesProfesseur& e) {
       const std::uint32_t echelon = professeursInfos(e).EchelonGrade;
       // Step 0 stands for "not set" and is left empty instead of being written as "0".
       return echelon == 0 ? std::string() : genresDecimal(echelon);
     }},
    {"DATEENTREEECHELON", 10, {"WinExportDateEntreeEchelon"}, {"WinImportExportDateEntreeEchelonC"}, "DATE ECHEL",
     "GestionVSDesProfesseur", &professeursTexte<TP::DateEntreeEchelon>},
    {"DIPLOME", 60, {"WinExportDiplome"}, {"WinImportExportProfesseurDiplomeC"}, "DIPLOME", "GestionVSDesProfesseur",
     &professeursTexte<TP::Diplome>},
    {"FONCTION", 25, {"WinExportFonction"}, {"WinImportExportProfesseurFonction"}, "FONCTION",
     "GestionVSDesProfesseur", [](TExportEnColonnesProfesseur& e) {
       return professeursInfosListe(e, GenreFonctionProf, &TypeInfosProfesseur::FonctionProf);
     }},
    {"SUPPORT", 10, {"WinExportSupport"}, {"WinImportExportProfesseurSupport"}, "SUPPORT", "GestionVSDesProfesseur",
     [](TExportEnColonnesProfesseur& e) {
       // Here the test on Infos matters: the value 0 is passed to TexteSupport like any other, so
       // a missing record must be told apart from a record whose support is 0.
       return e.Infos == 0 ? std::string() : TInfosProfesseur::TexteSupport(professeursInfos(e).Support);
     }},
    {"NATURESUPPORT", 25, {"WinExportNatureSupport"}, {"WinImportExportProfesseurNatureSupport"}, "NATURE SUP",
     "GestionVSDesProfesseur", [](TExportEnColonnesProfesseur& e) {
       return professeursInfosListe(e, GenreNatureSupport, &TypeInfosProfesseur::NatureSupport);
     }},
};

}  // namespace

TExportEnColonnesProfesseur::TExportEnColonnesProfesseur(TNetBase* base, TServicesExportRessources* services,
                                                         const TProprietes* options)
    : TExportEnColonnesDeclare(base, services, options) {
  Initialiser();
}

std::span<const CP> TExportEnColonnesProfesseur::Colonnes() { return colonnesProfesseurs; }

void TExportEnColonnesProfesseur::Debut() {
  Compteur = 0;
  Suivante = 0;
  Lignes.clear();
  // Two special teachers, the empty one and the undesignated one, are kept out of the rows. Their
  // numbers are fetched once, before the walk.
  const std::uint32_t vide = TAccesProfesseurs::NumeroVide(Base), nonDesigne = TAccesProfesseurs::NumeroNonDesigne(Base);
  TAccesProfesseurs::PourChaque(Base, 2, [&](std::uint32_t n) {
    if (n != vide && n != nonDesigne && EstExtraitGenre(Base, NomRessourceProfesseur, n)) Lignes.push_back(n);
    return false;
  });
  // Replaces the order of the index with that of the teachers' list, which the services may
  // override. It must follow the walk, as it sorts the finished list in place.
  Services.Ordonner(Base, NomRessourceProfesseur, Lignes);
}

void TExportEnColonnesProfesseur::Fin() { Lignes.clear(); }

bool TExportEnColonnesProfesseur::Suivant(TExport& exportation) {
  if (!NumeroSuivant(Professeur)) return false;
  // A teacher who is gone ends the walk here, before Infos is looked up and before any field is
  // filled.
  if (!TAccesProfesseurs::Existe(Base, Professeur)) return EchecLigne(Compteur, Professeur);
  // The administrative record is read, never made: a teacher without one has empty columns.
  Infos = TInfosProfesseur::ChercherParProfesseur(Base, Professeur);
  // Professeur and Infos must both belong to this row by now, because the column routines read
  // them from the object. A stale Infos would give the row another teacher's address.
  Remplir(exportation);
  return true;
}

void TExportEnColonnesProfesseur::Titre(std::string& texte) { texte = TexteTraduit("WinConstProfesseurs"); }

// ---- Groups ----------------------------------------------------------------------------

namespace {

using CG = TColonneExport<TExportEnColonnesGroupe>;

std::string groupesNumero(TExportEnColonnesGroupe& e) {
  // A group shows its plain rank, "3", and its second component "0003.02". This is why NUMERO is a
  // text column here, where the subjects, teachers and rooms use an integer.
  return e.Ligne.Composante ? genresNumeroComposante(e.Compteur, e.CompteurComposantes) : genresDecimal(e.Compteur);
}
std::string groupesNom(TExportEnColonnesGroupe& e) {
  std::string nom;
  // The components go between braces only while the list is folded. Once it is unfolded they have
  // rows of their own and would otherwise appear twice.
  const bool composantes = e.NomsComplets && !e.Services.GroupesDeployes && e.Ligne.Genre == NomRessourceGroupe;
  // A part gets its own short name here, since PartieNomLong is not passed; the class export asks
  // for the long one.
  AjouterNomRessource(e.Base, e.Ligne.Genre, e.Ligne.Numero, composantes ? AvecComposantes : 0, e.Separateur, false,
                      nom);
  return nom;
}
std::string groupesNiveau(TExportEnColonnesGroupe& e) {
  if (e.Ligne.Genre == NomRessourceGroupe) return TAccesGroupes::NiveauTexte(e.Base, e.Ligne.Numero);
  if (e.Ligne.Genre == NomRessourceClasse)
    return genresLibelleNiveau(e.Base, TAccesClasses::GetNiveau(e.Base, e.Ligne.Numero));
  // A class part has no level of its own in this export, so its cell stays empty.
  return {};
}

const CG colonnesGroupes[] = {
    {"NUMERO", 7, {"WinExportNoGroupe"}, {"WinExportNumero"}, "NUMERO", nullptr, &groupesNumero},
    {"NOM", 255, {"WinExporNom"}, {"WinExporNOMC"}, "NOM", nullptr, &groupesNom},
    {"EFFECTIF", 8, {"WinExportEff"}, {"WinExportEffectif"}, "EFFECTIF", nullptr, nullptr,
     [](TExportEnColonnesGroupe& e) {
       // The genre comes from the row, so a component shows its own headcount and not that of its
       // group.
       return static_cast<std::int32_t>(EffectifRessourceNumero(e.Base, e.Ligne.Genre, e.Ligne.Numero));
     }},
    {"NIVEAU", 8, {"WinExportNiv"}, {"WinExportNiveau"}, "NIVEAU", "GestionNiveauClasse", &groupesNiveau},
    {"OCCUPATION", 8, {"WinExportOcc"}, {"WinExportOccupation"}, "OCCUPATION", nullptr,
     [](TExportEnColonnesGroupe& e) { return e.TexteDureeDe(e.Services.Occupation(e.Ligne.Genre, e.Ligne.Numero)); }},
};

// Serves the class walk as well as the group walk. A genre outside the three handled here counts
// as missing, so a row with a wrong genre is reported instead of written.
bool groupesExiste(TNetBase* base, const TLigneExportComposee& l) {
  switch (l.Genre) {
    case NomRessourceGroupe: {
      TypeGroupe g;
      return TAccesGroupes::LireArticle(base, l.Numero, g);
    }
    case NomRessourceClasse: {
      TypeClasse c;
      return TAccesClasses::LireArticle(base, l.Numero, c);
    }
    case NomRessourcePartie: {
      TypePartieDeClasse p;
      return TAccesPartiesDeClasse::LireArticle(base, l.Numero, p);
    }
    default: return false;
  }
}

// The next row of a group or class walk: the group or class counter, or the component counter
// under it; false at the end and for a row whose record is gone (reported).
bool genresLigneComposee(TExportEnColonnesRessource& e, const std::vector<TLigneExportComposee>& lignes,
                         std::size_t& suivante, TLigneExportComposee& ligne) {
  if (suivante == 0) e.DefinirMaximumProgression(static_cast<std::int64_t>(lignes.size()));
  if (suivante >= lignes.size()) return false;
  // The caller passes its Ligne member here, and that is where the column routines then read the
  // current row.
  ligne = lignes[suivante++];
  // For group A with two components followed by group B, the pair of counters goes 1 and 0, 1 and
  // 1, 1 and 2, then 2 and 0. Without the reset, the components of B would carry on from those of
  // A.
  if (ligne.Composante) {
    ++e.CompteurComposantes;
  } else {
    ++e.Compteur;
    e.CompteurComposantes = 0;
  }
  // The rank reported is the position in the whole list, components included, and not Compteur: in
  // a list made of A, two components and B, group B is row 4 although Compteur is 2.
  if (!groupesExiste(e.Base, ligne)) return e.EchecLigne(static_cast<std::int32_t>(suivante), ligne.Numero);
  return true;
}

}  // namespace

TExportEnColonnesGroupe::TExportEnColonnesGroupe(TNetBase* base, TServicesExportRessources* services,
                                                 const TProprietes* options)
    : TExportEnColonnesDeclare(base, services, options) {
  Initialiser();
}

std::span<const CG> TExportEnColonnesGroupe::Colonnes() { return colonnesGroupes; }

// Not an override: DefinirChamps calls it through a cast to the kind, so this version hides the
// empty one of the template. It needs the same name and must remain callable without arguments.
void TExportEnColonnesGroupe::DeclarerOptions() {
  DeclarerOption("NOMSCOMPLETS", false);
  // The explicit string_view is required: a bare literal would convert to bool more readily than
  // to string_view and would pick the other overload, declaring a boolean option.
  DeclarerOption("SEPARATEURRESSOURCE", std::string_view("+"));
}

void TExportEnColonnesGroupe::Debut() {
  Compteur = 0;
  CompteurComposantes = 0;
  suivante_ = 0;
  lignes_.clear();
  // The options are read again at each start, so a change made in the bag between two runs takes
  // effect. The column routines then use the members and not the bag.
  NomsComplets = Options->LireBooleen("NOMSCOMPLETS", false);
  Separateur = Options->LireChaine("SEPARATEURRESSOURCE", "+");
  const std::uint32_t vide = TAccesGroupes::NumeroVide(Base);
  std::vector<std::uint32_t> groupes;
  TAccesGroupes::PourChaque(Base, 2, [&](std::uint32_t n) {
    if (n != vide && EstExtraitGenre(Base, NomRessourceGroupe, n)) groupes.push_back(n);
    return false;
  });
  Services.Ordonner(Base, NomRessourceGroupe, groupes);
  for (std::uint32_t g : groupes) {
    // The group comes before its components, as genresLigneComposee counts a component under the
    // last group it met.
    lignes_.push_back({NomRessourceGroupe, g, false});
    if (!Services.GroupesDeployes) continue;
    // Its classes, then its parts, each in the order of their list.
    std::vector<std::uint32_t> classes, parties;
    // Classes and parts are separated because Ordonner sorts one genre at a time. Whatever is not
    // a class goes with the parts. Components are taken without testing whether they are extracted
    // themselves; only the group has to be.
    TRelationGroupeComposante::ParcourirComposantesGroupe(Base, g, [&](std::uint8_t genre, std::uint32_t c) {
      (genre == NomRessourceClasse ? classes : parties).push_back(c);
      return 0u;
    });
    Services.Ordonner(Base, NomRessourceClasse, classes);
    Services.Ordonner(Base, NomRessourcePartie, parties);
    // A group G1 holding classes 6B and 6A and the part P1 gives, in name order, the rows G1, 6A,
    // 6B, P1.
    for (std::uint32_t c : classes) lignes_.push_back({NomRessourceClasse, c, true});
    for (std::uint32_t p : parties) lignes_.push_back({NomRessourcePartie, p, true});
  }
  // The table declares 255 for names followed by their components; plain names need far less. The
  // width is set on both branches, so a run without full names after one with them gets 17 again.
  DefinirLargeur("NOM", NomsComplets ? 255 : 17);
}

void TExportEnColonnesGroupe::Fin() { lignes_.clear(); }

bool TExportEnColonnesGroupe::Suivant(TExport& exportation) {
  // The row has already been counted, checked and, if unreadable, noted at this point, so false
  // covers both the end of the list and a failure.
  if (!genresLigneComposee(*this, lignes_, suivante_, Ligne)) return false;
  Remplir(exportation);
  return true;
}

void TExportEnColonnesGroupe::Titre(std::string& texte) { texte = TexteTraduit("WinConstGroupes"); }

// ---- Classes ---------------------------------------------------------------------------

namespace {

using CC = TColonneExport<TExportEnColonnesClasse>;

// In this walk the parts are the only components, so testing the genre is the same as testing
// Composante.
bool classesPartie(const TExportEnColonnesClasse& e) { return e.Ligne.Genre == NomRessourcePartie; }
std::string classesNumero(TExportEnColonnesClasse& e) {
  return classesPartie(e) ? genresNumeroComposante(e.Compteur, e.CompteurComposantes) : genresDecimal(e.Compteur);
}
std::string classesNom(TExportEnColonnesClasse& e) {
  std::string nom;
  // The long name carries the class and the partition, so a part can be recognised when its row is
  // read alone. For a class the option changes nothing.
  AjouterNomRessource(e.Base, e.Ligne.Genre, e.Ligne.Numero, PartieNomLong, "", false, nom);
  return nom;
}
// The class's two main teachers, each as name "/" first name, joined by the separator.
std::string classesProfesseursPrincipaux(TExportEnColonnesClasse& e) {
  TypeClasse c;
  // Main teachers belong to the class, so the row of a part leaves the cell empty.
  if (classesPartie(e) || !TAccesClasses::LireArticle(e.Base, e.Ligne.Numero, c)) return {};
  const std::uint32_t vide = TAccesProfesseurs::NumeroVide(e.Base);
  std::string texte;
  for (std::uint32_t p : {c.ProfPrincipal, c.ProfPrincipal2}) {
    // The separator depends on what has already been written: two teachers give
    // "NOM1/Prenom1+NOM2/Prenom2", while a class with just the second one gives "NOM2/Prenom2"
    // without a leading "+". Both 0 and the number of the empty teacher count as no teacher.
    if (p != 0 && p != vide) AjouterNomRessource(e.Base, NomRessourceProfesseur, p, AvecPrenom, e.Separateur, false, texte);
  }
  return texte;
}

// A part shares the columns of its class but leaves the level, the hourly maximum and the main
// teachers empty. Its headcount and occupation are its own, looked up by the genre of the row.
const CC colonnesClasses[] = {
    {"NUMERO", 7, {"WinExportNoClasse"}, {"WinExportNumero"}, "NUMERO", nullptr, &classesNumero},
    {"NOM", 17, {"WinExporNom"}, {"WinExporNOMC"}, "NOM", nullptr, &classesNom},
    {"EFFECTIF", 8, {"WinExportEff"}, {"WinExportEffectif"}, "EFFECTIF", nullptr, nullptr,
     [](TExportEnColonnesClasse& e) {
       return static_cast<std::int32_t>(EffectifRessourceNumero(e.Base, e.Ligne.Genre, e.Ligne.Numero));
     }},
    {"NIVEAU", 8, {"WinExportNiv"}, {"WinExportNiveau"}, "NIVEAU", "GestionNiveauClasse",
     [](TExportEnColonnesClasse& e) {
       return classesPartie(e) ? std::string()
                               : genresLibelleNiveau(e.Base, TAccesClasses::GetNiveau(e.Base, e.Ligne.Numero));
     }},
    {"MAXIMAHORAIRE", 6, {"WinExporMh"}, {"WinExporMH"}, "MH", nullptr,
     [](TExportEnColonnesClasse& e) {
       return classesPartie(e) ? std::string() : TAccesClasses::TexteMaxHeures(e.Base, e.Ligne.Numero);
     }},
    {"OCCUPATION", 8, {"WinExportOcc"}, {"WinExportOccupation"}, "OCCUPATION", nullptr,
     [](TExportEnColonnesClasse& e) { return e.TexteDureeDe(e.Services.Occupation(e.Ligne.Genre, e.Ligne.Numero)); }},
    {"PROFPRINC", 94, {"WinExporProfPrincipal"}, {"WinExporPRINCIPAL"}, "PRINCIPAL", nullptr,
     &classesProfesseursPrincipaux},
};

}  // namespace

TExportEnColonnesClasse::TExportEnColonnesClasse(TNetBase* base, TServicesExportRessources* services,
                                                 const TProprietes* options)
    : TExportEnColonnesDeclare(base, services, options) {
  Initialiser();
}

std::span<const CC> TExportEnColonnesClasse::Colonnes() { return colonnesClasses; }

// The separator serves the main teachers' column only, as class and part names are written without
// one.
void TExportEnColonnesClasse::DeclarerOptions() { DeclarerOption("SEPARATEURRESSOURCE", std::string_view("+")); }

void TExportEnColonnesClasse::Debut() {
  Compteur = 0;
  CompteurComposantes = 0;
  suivante_ = 0;
  lignes_.clear();
  Separateur = Options->LireChaine("SEPARATEURRESSOURCE", "+");
  std::vector<std::uint32_t> classes;
  TAccesClasses::PourChaque(Base, [&](std::uint32_t n) {
    TypeClasse c;
    // The empty class is recognised by the content of its record and not by a known number, so the
    // record has to be read before the test.
    if (TAccesClasses::LireArticle(Base, n, c) && !TAccesClasses::EstVideArticle(c) &&
        EstExtraitGenre(Base, NomRessourceClasse, n))
      classes.push_back(n);
    return false;
  });
  Services.Ordonner(Base, NomRessourceClasse, classes);
  for (std::uint32_t c : classes) {
    lignes_.push_back({NomRessourceClasse, c, false});
    // The parts are looked up only for an unfolded list; a folded one keeps a single row per
    // class.
    if (!Services.ClassesDeployees) continue;
    // The parts of an extracted class are listed whether or not they are extracted themselves,
    // each under its class, so that the component counter restarts with every class.
    std::vector<std::uint32_t> parties = TAccesPartiesDeClasse::PartiesDeClasse(Base, c);
    Services.Ordonner(Base, NomRessourcePartie, parties);
    for (std::uint32_t p : parties) lignes_.push_back({NomRessourcePartie, p, true});
  }
  // Replaces the 17 of the table, which is too narrow for the long names of parts.
  DefinirLargeur("NOM", 100);
}

void TExportEnColonnesClasse::Fin() { lignes_.clear(); }

bool TExportEnColonnesClasse::Suivant(TExport& exportation) {
  if (!genresLigneComposee(*this, lignes_, suivante_, Ligne)) return false;
  Remplir(exportation);
  return true;
}

void TExportEnColonnesClasse::Titre(std::string& texte) { texte = TexteTraduit("WinConstClasses"); }

// ---- Rooms -----------------------------------------------------------------------------

namespace {

using CS = TColonneExport<TExportEnColonnesSalle>;

// The rows of rooms that stand for several and those of their members share these columns and one
// running number; nothing in a row marks a member as such.
const CS colonnesSalles[] = {
    {"NUMERO", 7, {"WinExportNoSalle"}, {"WinExportNumero"}, "NUMERO", nullptr, nullptr,
     [](TExportEnColonnesSalle& e) { return e.Compteur; }},
    {"NOM", 16, {"WinExporNom"}, {"WinExporNOMC"}, "NOM", nullptr,
     [](TExportEnColonnesSalle& e) { return TAccesSalles::GetNom(e.Base, e.Salle); }},
    {"CAPACITE", 8, {"WinExporCapacite"}, {"WinExportCapacite"}, "CAPACITE", nullptr, nullptr,
     [](TExportEnColonnesSalle& e) {
       // Rooms go through the same routine as the headcounts of groups and classes; for the room
       // genre its figure fills the capacity column.
       return static_cast<std::int32_t>(EffectifRessourceNumero(e.Base, NomRessourceSalle, e.Salle));
     }},
    {"NOMBRE", 8, {"WinExporNombre"}, {"WinExportNbSalles"}, "NB SALLES", nullptr, nullptr,
     [](TExportEnColonnesSalle& e) {
       return static_cast<std::int32_t>(TAccesSalles::GetNombreDOccurences(e.Base, e.Salle));
     }},
    {"OCCUPATION", 8, {"WinExportOcc"}, {"WinExportOccupation"}, "OCCUPATION", nullptr,
     [](TExportEnColonnesSalle& e) { return e.TexteDureeDe(e.Services.Occupation(NomRessourceSalle, e.Salle)); }},
    {"INFOS", 40, {"WinExportInfos"}, {"WinExportInfos"}, "INFOS", nullptr,
     [](TExportEnColonnesSalle& e) { return TAccesSalles::GetInfos(e.Base, e.Salle); }},
};

// After a room that stands for several: the rooms its group holds, at every depth; those that
// stand for several always, the others only while the list is unfolded.
void sallesMembres(TNetBase* base, std::uint32_t groupe, bool deployee, std::vector<std::uint32_t>& lignes) {
  // Members are added in the order the relation gives them, each followed at once by its own. Take
  // S1 holding S2, which stands for two and holds S4, and a single room S3: folded, the rows are
  // S1 and S2; unfolded, they are S1, S2, S4 and S3. The recursion stops at single rooms and
  // relies on no group containing itself, directly or through another.
  for (std::uint32_t membre : TRelationSalles::SallesMembres(base, groupe, MS_Simples | MS_Groupes)) {
    const bool plusieurs = TAccesSalles::GetNombreDOccurences(base, membre) > 1;
    if (plusieurs || deployee) lignes.push_back(membre);
    if (plusieurs) sallesMembres(base, membre, deployee, lignes);
  }
}

}  // namespace

TExportEnColonnesSalle::TExportEnColonnesSalle(TNetBase* base, TServicesExportRessources* services,
                                               const TProprietes* options)
    : TExportEnColonnesDeclare(base, services, options) {
  Initialiser();
}

std::span<const CS> TExportEnColonnesSalle::Colonnes() { return colonnesSalles; }

void TExportEnColonnesSalle::Debut() {
  Compteur = 0;
  Suivante = 0;
  Lignes.clear();
  const std::uint32_t vide = TAccesSalles::NumeroVide(Base);
  std::vector<std::uint32_t> salles;
  TAccesSalles::PourChaque(Base, 2, [&](std::uint32_t n) {
    TypeSalle s;
    // Only rooms that belong to no group start a row here. A member comes in through
    // sallesMembres, and would be listed twice without the test on GroupeDeSalle. The extraction
    // flag is asked of these outer rooms and not of their members.
    if (n != vide && TAccesSalles::LireArticle(Base, n, s) && s.EstExtraite != 0 &&
        TRelationSalles::GroupeDeSalle(Base, n) == 0)
      salles.push_back(n);
    return false;
  });
  // Sorts the outer rooms before their members are inserted; sorting Lignes afterwards would tear
  // the members away from the room they follow.
  Services.Ordonner(Base, NomRessourceSalle, salles);
  for (std::uint32_t s : salles) {
    Lignes.push_back(s);
    if (TAccesSalles::GetNombreDOccurences(Base, s) > 1) sallesMembres(Base, s, Services.SallesDeployees, Lignes);
  }
}

void TExportEnColonnesSalle::Fin() { Lignes.clear(); }

bool TExportEnColonnesSalle::Suivant(TExport& exportation) {
  // Salle receives the number of an outer room or of a member alike, and the progress maximum
  // counts both, since Lignes already holds the members.
  if (!NumeroSuivant(Salle)) return false;
  if (!TAccesSalles::Existe(Base, Salle)) return EchecLigne(Compteur, Salle);
  Remplir(exportation);
  return true;
}

void TExportEnColonnesSalle::Titre(std::string& texte) { texte = TexteTraduit("WinConstSalles"); }

}  // namespace brevanor
