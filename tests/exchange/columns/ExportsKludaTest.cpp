// The exports to KLUDA over a school built by the product's orders: one line per teacher of a
// course with its rank after the course's number, the AHE lines numbered again, the exact weeks
// of a course less its holidays and cancellations, the students' memberships, the preparation
// of the timetable undone with the run, and the file written only by a run that succeeded.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/Traduction.h"
#include "engine/constraints/MoteurBase.h"
#include "exchange/EssaisExports.h"
#include "exchange/columns/ExportKluda.h"
#include "model/administration/HeuresAHE.h"
#include "model/courses/Cours.h"
#include "model/courses/Eleves.h"
#include "model/courses/Professeurs.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/Matieres.h"
#include "model/reference/year/JoursFeries.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/OrdresCreationCours.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {
namespace {

// Cancellations of the week-by-week timetable: the weeks given, by course.
class TAnnulationsEssai : public IAbsencesParSemaine {
 public:
  // Apart from Annulations, every query here answers that nothing is absent and the write methods
  // do nothing, so the only absences an export can meet are those a test puts in Annules.
  std::unique_ptr<IAnalyseurSuperposition> CreerAnalyseur(std::uint32_t) override { return nullptr; }
  bool RessourceAbsente(std::uint32_t, const TypeOccupation&) override { return false; }
  bool JourFerie(const TypeOccupation&) override { return false; }
  bool LireAbsence(std::int32_t, TAbsenceParSemaine&) override { return false; }
  TypeDomaineHebdomadaire AnnulerCours(std::uint32_t, std::int32_t, const TypeDomaineHebdomadaire&) override { return {}; }
  TypeDomaineHebdomadaire RetablirCours(std::uint32_t, std::int32_t, const TypeDomaineHebdomadaire&) override {
    return {};
  }
  // Gives at most one cancellation, whose domain is the one stored for the course; a course
  // without an entry gives an empty list.
  std::vector<TAnnulationCours> Annulations(std::uint32_t cours) override {
    std::vector<TAnnulationCours> a;
    // The count is tested first because operator[] on the map would insert an empty domain for a
    // course that has none.
    if (Annules.count(cours) != 0) a.push_back({1, cours, 0, Annules[cours]});
    return a;
  }
  void ModifierDomaineAnnulation(std::uint32_t, const TypeDomaineHebdomadaire&) override {}
  void SupprimerAnnulations(const std::vector<std::uint32_t>&) override {}
  TypeDomaineHebdomadaire DomaineSubstitutions(std::uint32_t) override { return {}; }
  // Keyed by course number and filled directly by the test before the export runs.
  std::map<std::uint32_t, TypeDomaineHebdomadaire> Annules;
};

// The preparation: the gathering group given to every course, through the timetable's orders.
class TPreparationEssai : public IPreparationExportKluda {
 public:
  // Keeps a reference to the timetable, which must therefore outlive this object; the group number
  // is the one later given to the courses.
  TPreparationEssai(TEmploiDuTemps& edt, std::uint32_t groupe) : edt_(edt), groupe_(groupe) {}
  // Creates no course: it counts the call and returns an empty list, so the group added by
  // AjouterGroupesAuxCours is the only change this preparation makes.
  std::vector<std::uint32_t> PreparerCoursPourExport() override {
    ++Preparations;
    return {};
  }
  void TerminerExportCours(const std::vector<std::uint32_t>&) override { ++Fins; }
  // Really writes to the base: each course of Cours receives the group over the whole year, and
  // the empty list before it means that no group is taken away. The run has to undo this.
  void AjouterGroupesAuxCours() override {
    for (const std::uint32_t c : Cours) {
      const std::uint32_t cible[] = {c};
      (void)ModifierRessourcesCours(edt_, cible, GenreGroupe, {}, {groupe_}, TypeDomaineHebdomadaire::AnneeEntiere());
    }
  }
  // The courses that receive the group; while the list is empty, AjouterGroupesAuxCours changes
  // nothing.
  std::vector<std::uint32_t> Cours;
  int Preparations = 0, Fins = 0;

 private:
  TEmploiDuTemps& edt_;
  std::uint32_t groupe_;
};

// Adds the base's engine to the common export fixture, with helpers that create teachers and
// courses through the product's orders and cut an exported text into lines.
class ExportsKluda : public essai::TEssaiExports {
 protected:
  // The parent's set-up comes first, because the engine is installed for the number of the base it
  // provides.
  void SetUp() override {
    essai::TEssaiExports::SetUp();
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, base->GetNumero(), &erreur), nullptr) << erreur;
  }
  // Undoes SetUp in reverse order: the engine is freed while the base still exists, and the
  // parent's tear-down comes last.
  void TearDown() override {
    // The pointer may still name a TAnnulationsEssai local to the test body, which is already
    // destroyed when TearDown runs, so it is cleared before anything else.
    TEmploiDuTempsParSemaine::Instance(contexte, base->GetNumero()).Services().Absences = nullptr;
    LibererMoteurBase(contexte, base->GetNumero());
    essai::TEssaiExports::TearDown();
  }
  // The record is zeroed, then initialised for the base, and only then filled, so that neither of
  // the first two steps can wipe a value set here. Every teacher is called Jean, so tests tell
  // them apart by name and abbreviation.
  std::uint32_t Professeur(const char* nom, const char* abreviation) {
    TypeProfesseur p;
    essai::detail::ecoleOrdresZero(p);
    TAccesProfesseurs::InitialiserArticle(base, p);
    EcrireTexteCourt(&p.Nom, 30, nom);
    EcrireTexteCourt(&p.Prenom, 16, "Jean");
    EcrireTexteCourt(&p.AbreviationNom, 5, abreviation);
    return Creer("PROFESSEUR", "TOrdreCreerProfesseurSurModele", p);
  }
  TEmploiDuTemps& Edt() { return *TEmploiDuTemps::Instance(contexte, base->GetNumero()); }
  // A course of two steps with the teachers and the first class, extracted and in the
  // current period's domain; placed at the first place the timetable accepts when asked.
  std::uint32_t Cours(std::vector<std::uint32_t> professeurs,
                      const TypeDomaineHebdomadaire& semaines = TypeDomaineHebdomadaire::AnneeEntiere(),
                      bool placer = false) {
    const std::uint32_t c = CreerUnCoursSimple(Edt(), 1, FC_Hebdomadaire, semaines, 2, ecole.Matieres[0], 0,
                                               GenreProfesseur, professeurs);
    EXPECT_NE(c, 0u);
    // The creation order takes the resources of one kind, here the teachers, so the class is added
    // by a second order over the whole year.
    const std::uint32_t cible[] = {c};
    EXPECT_FALSE(essai::detail::ecoleOrdresRefus(
        ModifierRessourcesCours(Edt(), cible, GenreClasse, {}, {ecole.Classes[0]}, TypeDomaineHebdomadaire::AnneeEntiere())));
    if (placer) {
      // Tries places 0 to 39 in turn and stops at the first one not refused. If p reaches 40 no
      // place was accepted and the expectation below fails.
      std::uint32_t p = 0;
      while (p < 40 && TEmploiDuTemps::EstRefuse(PlacerCours(Edt(), c, p, PS_SemaineAB, semaines, 0, 3))) ++p;
      EXPECT_LT(p, 40u);
      Place = p;
    }
    // Done last, once the course has its class and its place, and for the whole base, so courses
    // made by earlier calls are covered as well.
    ExtraireTousLesCours(base, true, false);
    RecalculerDansDomaineDesCours(contexte, base->GetNumero());
    return c;
  }
  // The place of the last course that was placed, from which a test can work out the course's day;
  // it stays 0 when no course was placed.
  std::uint32_t Place = 0;
  // The lines of a file, the head first.
  static std::vector<std::string> Lignes(const std::string& texte) {
    // The text after the last separator is kept too, so "A\r\nB" gives two lines, a closing
    // separator would give one more empty line, and an empty text gives a single empty line.
    std::vector<std::string> lignes;
    for (std::size_t debut = 0;;) {
      const std::size_t fin = texte.find("\r\n", debut);
      // When no separator is left, fin is npos and the length is huge; substr cuts it at the end
      // of the text.
      lignes.push_back(texte.substr(debut, fin - debut));
      if (fin == std::string::npos) return lignes;
      debut = fin + 2;
    }
  }
  // Both bounds are included, so Semaines(5, 5) is week 5 alone; a first week after the last gives
  // an empty domain.
  static TypeDomaineHebdomadaire Semaines(std::int32_t premiere, std::int32_t derniere) {
    TypeDomaineHebdomadaire d;
    for (std::int32_t s = premiere; s <= derniere; ++s) d.Inclure(s);
    return d;
  }
};

TEST_F(ExportsKluda, UneLigneParProfesseurPuisLesHeuresAHE) {
  const std::uint32_t a = Professeur("ARNAUD", "ARN");
  const std::uint32_t b = Professeur("BLANC", "BLA");
  const std::uint32_t c = Professeur("COLIN", "COL");
  Cours({a, b, c});
  // An AHE of 2 hours for ARNAUD.
  TypeAHE ahe;
  essai::detail::ecoleOrdresZero(ahe);
  EcrireTexteCourt(&ahe.Code, 4, "AH1");
  EcrireTexteCourt(&ahe.Libelle, 10, "Labo");
  const std::uint32_t n = Creer("AHE", "TOrdreCreerAHESurModele", ahe);
  // Durations are fractions of a day: 2.0 / 24 is the 2h00 expected in the last line.
  ASSERT_TRUE(TRelationProfAHE::Creer(base, a, n, 2.0 / 24));
  TExportEnColonnesKLUDA e(base);
  EXPECT_EQ(e.ColonnesChoisies.back(), "NBSEMAINES");
  EXPECT_EQ(e.LargeurDeCle("CLASSE"), 0);
  const std::vector<std::string> lignes = Lignes(ExporterEnTexte(e, 0));
  // The head, three lines for the single course with its three teachers, and one line for the AHE.
  ASSERT_EQ(lignes.size(), 5u);
  EXPECT_EQ(lignes[0],
            "NUMERO;DUREE;FREQUENCE;PROFESSEUR;ABREVIATION;CODE MATIERE;MATIERE;CLASSE;SALLE;DISCIPLINE;ALTERNANCE;"
            "MODALITE;PONDERE;REPARTITION;JOUR;HEURE;TYPE;NBSEMAINES");
  // The end shared by the three course lines, which differ only by number, teacher and
  // abbreviation. The course runs the whole year, hence 52 in the last column.
  const std::string reste = ";" + TMatiere::LibelleDe(base, ecole.Matieres[0]) + ";M1;C1;;;H;CG;1;;;;COURS;52";
  EXPECT_EQ(lignes[1], "1.01;1h00;H;ARNAUD;ARN" + reste);
  EXPECT_EQ(lignes[2], "1.02;1h00;H;BLANC;BLA" + reste);
  EXPECT_EQ(lignes[3], "1.03;1h00;H;COLIN;COL" + reste);
  // The AHE's code and label fill the two subject columns, and its week count is 0. The day and
  // type texts come from the translations, so the check doesn't depend on their wording.
  EXPECT_EQ(lignes[4], "1;2h00;;ARNAUD;ARN;AH1;Labo;;;;H;CG;1.000;;" + TexteTraduit("WinExportNonPlace") + ";;" +
                           TexteTraduit("WinColonAHECourt") + ";0");
}

TEST_F(ExportsKluda, UnSeulProfesseurDonneLeNumeroSeul) {
  Cours({Professeur("ARNAUD", "ARN")});
  const std::uint32_t seul = Professeur("BLANC", "BLA");
  // The Cours helper starts from a list of teachers, so this course is made with BLANC, who is
  // then taken away by an order to leave it without a teacher.
  const std::uint32_t sans[] = {Cours({seul})};
  ASSERT_FALSE(essai::detail::ecoleOrdresRefus(
      ModifierRessourcesCours(Edt(), sans, GenreProfesseur, {seul}, {}, TypeDomaineHebdomadaire::AnneeEntiere())));
  TExportEnColonnesKLUDA e(base);
  const std::vector<std::string> lignes = Lignes(ExporterEnTexte(e, 0));
  ASSERT_EQ(lignes.size(), 3u);
  // A course without teacher still gives its line, its teacher's columns empty.
  const bool ordre = lignes[1].rfind("1;1h00;H;ARNAUD;ARN;", 0) == 0;
  EXPECT_TRUE(ordre || lignes[2].rfind("2;1h00;H;ARNAUD;ARN;", 0) == 0) << lignes[1] << "\n" << lignes[2];
  // The frequency H is followed by an empty teacher and an empty abbreviation, which gives the run
  // ";H;;;" just before the subject code.
  EXPECT_NE((ordre ? lignes[2] : lignes[1]).find(";H;;;"), std::string::npos);
}

TEST_F(ExportsKluda, LesSemainesExactesSansFeriesNiAnnulations) {
  const std::uint32_t cours = Cours({Professeur("ARNAUD", "ARN")}, Semaines(1, 10), true);
  // A holiday on the course's day of week 3, a cancellation in week 5.
  const TypeInfosBase* infos = InfosBases(contexte, base->GetNumero());
  ASSERT_NE(infos, nullptr);
  // Drops any time of day, so that adding whole days below gives whole dates.
  const double debut = std::floor(infos->DebutAnnee());
  const TGrilleSemaine grille = GrilleDeBase(base);
  // The school year has to start on the grid's first weekday; otherwise adding 14 days would not
  // reach the start of week 3 and the holiday would miss the course.
  ASSERT_EQ((static_cast<std::int64_t>(debut) + 6) % 7 + 1, grille.PremierJourSemaine);
  // Fourteen days skip weeks 1 and 2, and the place divided by the steps per day gives the rank of
  // the day from 0: a course on the second day gives debut + 15.
  const double jour = debut + 14 + Place / grille.PasParJour;  // the working days follow each other
  ASSERT_TRUE(CreerJourFerie(base, jour, jour));
  TAnnulationsEssai annulations;
  annulations.Annules[cours] = Semaines(5, 5);
  // The timetable keeps a pointer to this local object; TearDown clears it.
  TEmploiDuTempsParSemaine::Instance(contexte, base->GetNumero()).Services().Absences = &annulations;
  TExportEnColonnesKLUDAActualise e(base);
  std::string nom;
  e.NomFichierParDefaut(nom);
  EXPECT_EQ(nom, "EPX_CRS_SEMAINE.TXT");
  EXPECT_EQ(e.ColonnesChoisies.back(), "SEMAINES");
  e.DefinirColonnes({"NUMERO", "SEMAINES"});
  // Weeks 1 to 10 lose week 3 to the holiday and week 5 to the cancellation, which leaves 1..2, 4
  // and 6..10.
  EXPECT_EQ(ExporterEnTexte(e, 0), "NUMERO;SEMAINES\r\n1;[1..2,4,6..10]");
  // Weeks chosen outside the course's: no line.
  e.SemainesChoisies = Semaines(20, 30);
  EXPECT_EQ(ExporterEnTexte(e, 0), "NUMERO;SEMAINES");
}

TEST_F(ExportsKluda, UnFilsEstEcritSeulDansLExportALaSemaine) {
  const std::uint32_t pere = Cours({Professeur("ARNAUD", "ARN")}, TypeDomaineHebdomadaire::AnneeEntiere(), true);
  const std::uint32_t fils = CreerCoursFils(Edt(), pere, PS_SemaineA, 0, 0);
  ASSERT_NE(fils, 0u);
  // The Cours helper recomputed the domain before the child existed, so it has to be done again
  // for the child.
  RecalculerDansDomaineDesCours(contexte, base->GetNumero());
  TExportEnColonnesKLUDAActualise actualise(base);
  actualise.DefinirColonnes({"NUMERO", "CLASSE"});
  const std::vector<std::string> lignes = Lignes(ExporterEnTexte(actualise, 0));
  // The base holds the father and its child for the A weeks, yet one line follows the head here,
  // and the plain export below writes one line as well.
  ASSERT_EQ(lignes.size(), 2u);
  TExportEnColonnesKLUDA plain(base);
  plain.DefinirColonnes({"NUMERO"});
  EXPECT_EQ(ExporterEnTexte(plain, 0), "NUMERO\r\n1");
}

TEST_F(ExportsKluda, LesGroupesDonnesAuxCoursSontDefaits) {
  const std::uint32_t cours = Cours({Professeur("ARNAUD", "ARN")});
  // The course holds only class C1, whereas this group gathers C1 and C2, so the CLASSE cell shows
  // whether the group was added before the walk.
  TPreparationEssai preparation(Edt(), ecole.Groupes[0]);
  preparation.Cours = {cours};
  TExportEnColonnesKLUDA e(base);
  e.Preparation = &preparation;
  e.DefinirColonnes({"NUMERO", "CLASSE"});
  // The group gathering the course's class is written, and the base stays as it was.
  EXPECT_EQ(ExporterEnTexte(e, 0), "NUMERO;CLASSE\r\n1;G1{C1, C2}");
  // One run asks for the preparation once and ends it once.
  EXPECT_EQ(preparation.Preparations, 1);
  EXPECT_EQ(preparation.Fins, 1);
  EXPECT_EQ(TRelationCoursRessource::NombreRessourcesDuCoursDeGenreSurDomaine(base, cours, GenreGroupe,
                                                                               TypeDomaineHebdomadaire::AnneeEntiere()),
            0u);
}

TEST_F(ExportsKluda, AppartenancesDesEleves) {
  // Creates a student with the given national number, empty for none, and puts the student in the
  // first class when asked.
  const auto eleve = [&](const char* nom, const char* numero, bool classe) {
    TypeEleve e = TEleve::Vierge(base);
    EcrireTexteCourt(&e.Nom, 25, nom);
    EcrireTexteCourt(&e.NumeroNational, 16, numero);
    EXPECT_TRUE(TEleve::CreerSurModele(base, e));
    const std::uint32_t n = NumeroCourantTable(TEleve::Table(base));
    if (classe) EXPECT_TRUE(AffecterEleveARessource(base, ecole.Classes[0], n, GenreClasse, true));
    return n;
  };
  const std::uint32_t zoe = eleve("MARTIN", "123456789AB", true);
  eleve("SANSNUMERO", "", true);
  eleve("SANSCLASSE", "987654321CD", false);
  ASSERT_TRUE(AffecterEleveARessource(base, ecole.Parties[0], zoe, GenrePartieDeClasse, true));
  TExportEnColonnesKLUDAElevesAppartenance e(base);
  std::string nom;
  e.NomFichierParDefaut(nom);
  EXPECT_EQ(nom, "EPX_ELEVES_APPARTENANCE.TXT");
  const std::string texte = ExporterEnTexte(e, 0);
  // Of the three students only MARTIN has both a national number and a class, so the file is the
  // head and one line.
  EXPECT_EQ(Lignes(texte).size(), 2u) << texte;
  EXPECT_EQ(Lignes(texte)[0], "NO_ELEVE;CLASSE;PARTIE_DE_CLASSE;GROUPES");
  // Fifteen characters cover the eleven of the number, the class C1 and their two separators; the
  // part and group cells are left unchecked.
  EXPECT_EQ(Lignes(texte)[1].substr(0, 15), "123456789AB;C1;");
}

TEST_F(ExportsKluda, LeFichierNEstEcritQueParUnExportReussi) {
  Cours({Professeur("ARNAUD", "ARN")});
  // The file sits beside the test's folder and carries its name as a prefix, so tests with
  // different folders write different files.
  const std::filesystem::path chemin = Dossier.parent_path() / (Dossier.filename().string() + "-EPX_CRS.TXT");
  TExportEnColonnesKLUDA e(base);
  ASSERT_TRUE(ExporterVersFichierKLUDA(base, e, chemin.string()));
  // Read in binary so that the line ends reach the comparison unchanged.
  std::ifstream lu(chemin, std::ios::binary);
  const std::string octets{std::istreambuf_iterator<char>(lu), {}};
  EXPECT_EQ(octets.substr(0, 12), "NUMERO;DUREE");
  essai::ComparerAuFichierAttendu(octets, "EPX_CRS.TXT");
  // Removed so that the next export to the same path starts without a file.
  std::filesystem::remove(chemin);
  // The students kind without student writes a file of its head alone and answers false.
  TExportEnColonnesKLUDAElevesAppartenance vide(base);
  EXPECT_FALSE(ExporterVersFichierKLUDA(base, vide, chemin.string()));
  std::filesystem::remove(chemin);
}

}  // namespace
}  // namespace brevanor
