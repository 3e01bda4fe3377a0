// The course list print dialogs without a window on a school built by the product's orders:
// their refusals and options, the period of the title and the legend's rule, the run that
// borrows the title and the page per resource for itself only, and the teacher e-mail run
// through a recording sender: one message per teacher and chosen recipient kind, the teachers
// without an address reported, the paper lists of mail modes 1 and 2.
#include "print/lists/ImpRessourceCours.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "kernel/Traduire.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "print/lists/OutilsListesImp.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

// Lines given by the test: a resource heading and n course lines per resource.
class TSourceIrc : public ISourceCoursRessourceImp {
 public:
  // Number of course lines per resource. LignesRessource reads it with operator[], so a resource
  // that is not listed is inserted with 0 and behaves like one without courses.
  std::map<std::uint32_t, std::int32_t> Cours;
  bool Periodes = true;
  // Called at the start of each LignesRessource, while the run is under way. It lets a test look
  // at the report's state between the borrowing and the giving back.
  std::function<void()> SurLignes;
  std::vector<TLignePrepareeCoursImp> LignesRessource(std::uint32_t r) override {
    if (SurLignes) SurLignes();
    std::vector<TLignePrepareeCoursImp> v;
    // Without courses not even the heading is returned, so the resource contributes no line at all
    // to the run.
    if (Cours[r] == 0) return v;
    TLignePrepareeCoursImp t;
    t.Niveau = NiveauLigneRessource;
    t.Ressource = r;
    t.TexteRessource = "R" + std::to_string(r);
    v.push_back(t);
    // A course line starts as a copy of the heading, so it keeps the resource number and text and
    // differs in level and course fields. A count of 2 gives three lines: the heading and two
    // courses.
    for (std::int32_t i = 0; i < Cours[r]; ++i) {
      TLignePrepareeCoursImp l = t;
      l.Niveau = NiveauLigneCours;
      l.Matiere = "MATHS";
      l.Calendrier = 1;
      l.Semaines = TypeDomaineHebdomadaire::Intervalle(1, 20);
      v.push_back(l);
    }
    return v;
  }
  std::vector<TPeriodeCoursImp> PeriodesCalendrier(std::uint32_t c) override {
    // Calendar 1, the one the course lines carry, is the only one with periods. Those lines cover
    // weeks 1 to 20, the first period alone, so the text "Printemps" on a page points to the
    // legend and not to a course.
    if (c != 1 || !Periodes) return {};
    return {{"Automne", "AU", 0x0000FF, TypeDomaineHebdomadaire::Intervalle(1, 20)},
            {"Printemps", "PR", 0x00FF00, TypeDomaineHebdomadaire::Intervalle(21, 52)}};
  }
  std::vector<std::uint32_t> CalendriersAvecPeriodes() override {
    return Periodes ? std::vector<std::uint32_t>{1} : std::vector<std::uint32_t>{};
  }
  bool PlusieursPeriodes() override { return Periodes; }
  bool SemainesAnneeEntiere() override { return true; }
};

// Names a teacher "R" plus his number, the same text the source puts in TexteRessource, so a
// heading reads the same whichever of the two it comes from. The other kinds stay empty because
// the tests print teachers.
struct TNomsIrc : INomsRessourcesImp {
  std::string NomProfesseur(std::uint32_t p) override { return "R" + std::to_string(p); }
  std::string NomGroupe(std::uint32_t) override { return {}; }
  std::string NomClasse(std::uint32_t) override { return {}; }
  std::string NomPartie(std::uint32_t) override { return {}; }
  std::string NomPrenomEleve(std::uint32_t) override { return {}; }
  std::string DateNaissanceEleve(std::uint32_t) override { return {}; }
  std::string NomResponsable(std::uint32_t) override { return {}; }
  std::string PrenomsResponsable(std::uint32_t) override { return {}; }
};

struct TEnvoiIrc : IEnvoiEmailEmploi {
  std::vector<TMessageEmailImp> Messages;
  bool Envoyer(const std::vector<TMessageEmailImp>& m) override {
    // Messages pile up over successive sends, so a test that counts them for one run must clear
    // the vector first.
    Messages.insert(Messages.end(), m.begin(), m.end());
    return true;
  }
};

struct TPiecesIrc : IPiecesJointesCours {
  std::vector<std::uint32_t> Ressources;
  std::map<std::uint32_t, std::vector<std::string>> Generer(const std::vector<std::uint32_t>& r) override {
    // Overwritten at each call: it holds the resources of the latest request, in the order asked.
    Ressources = r;
    std::map<std::uint32_t, std::vector<std::string>> m;
    // The number in the file name ties the attachment to its teacher, so a message carrying
    // someone else's list would show.
    for (std::uint32_t n : r) m[n] = {"cours-" + std::to_string(n) + ".pdf"};
    return m;
  }
};

class ImpRessourceCours : public EssaiListeImp {
 protected:
  void SetUp() override {
    (void)OuvrirEcole("imp-ressource-cours", essai::DescriptionEcoleSimple(0, 1, 1, 1, 1), 4, ListeImpProfesseurs,
                      std::array<TColonneListeRessource<int>, 0>{});
  }
  // The report on its panel printing the teachers' course printable.
  TImprimableRessourceCours& PreparerCours() {
    // The panel is created before the report is tied to it below, and both are kept in the fixture
    // so that they outlive this method.
    panneau = std::make_unique<TPanneauReglagesImpression>();
    rapport = CreerPossede<TRapportOldListeZOK>(Impression, TTextesEnTeteRapport{}, Services);
    essai::CorpsPageEntiere(rapport->Options());
    auto* cours = Creer<TImprimableCoursProfesseurs>(*rapport);
    // The printable keeps a pointer, so the names must live as long as it does; hence a fixture
    // member and not a local.
    cours->Noms = &Noms;
    rapport->AssocierImprimanteListe(*panneau);
    rapport->GetOptionsListe().Titre = "Liste des cours";
    return *cours;
  }
  // Creates a teacher and returns his number. The e-mail order takes no number: it acts on the
  // current teacher, which is the one just created, and NumeroCourant reads that same one. Nothing
  // may move the current record between these steps. An empty address skips the order and leaves
  // the teacher without one.
  std::uint32_t Professeur(const std::string& nom, const std::string& adresse) {
    EXPECT_TRUE(CreerProfesseur(Base, nom, "P", true));
    if (!adresse.empty()) EXPECT_TRUE(ModifierEmailProfesseur(Base, adresse));
    return TAccesProfesseurs::NumeroCourant(Base);
  }
  TNomsIrc Noms;
};

}  // namespace

TEST_F(ImpRessourceCours, TheDialogsRefusalsAndOptions) {
  EXPECT_EQ(TexteRefusFicheCours(DeclarationFicheCoursProfesseurs, Base), "");
  EXPECT_EQ(TexteRefusFicheCours(DeclarationFicheCoursClasses, Base), "");
  // A second context with a freshly opened base, so the refusals are tried on a base without data
  // while the fixture's school stays untouched.
  TContexteApplication vide{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* autre = essai::OuvrirBaseProduitEssai(vide, Dossier / "vide.ZOK");
  EXPECT_EQ(TexteRefusFicheCours(DeclarationFicheCoursProfesseurs, autre),
            TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  EXPECT_EQ(TexteRefusFicheCours(DeclarationFicheCoursClasses, autre),
            TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  // The groups dialog answers with another message than the teachers and classes dialogs on the
  // same empty base.
  EXPECT_EQ(TexteRefusFicheCours(DeclarationFicheCoursGroupes, autre),
            TraduireOuCle("WinImpressionAucuneDonneeNaEteSaisie"));
  // The two options: true by default, each read on its own.
  const TOptionsFicheCours defaut = LireOptionsFicheCours(nullptr);
  // No property bag at all gives the defaults, so a caller may pass null.
  EXPECT_TRUE(defaut.UnePageParRessource && defaut.PeriodeDansLeTitre);
  auto sac = CreerPossede<TProprietes>();
  EcrireOptionsFicheCours(*sac, {false, true});
  // The default passed here is true, so a false answer can only come from the stored value.
  EXPECT_FALSE(sac->LireBooleen("OnImprimeUnePageParRessource", true));
  const TOptionsFicheCours lues = LireOptionsFicheCours(sac.get());
  EXPECT_FALSE(lues.UnePageParRessource);
  EXPECT_TRUE(lues.PeriodeDansLeTitre);
}

TEST(ImpRessourceCoursPeriode, TheTitlesPeriodAndTheLegendsRule) {
  // The flag tells whether the period is the whole year. The spaces around the first name are
  // there to be trimmed: "  Trimestre 1 " must come out as "Trimestre 1".
  const TPeriodeTitreImp trimestre{false, "  Trimestre 1 "}, annee{true, "Année"};
  struct TCas {
    bool Plusieurs, Option;
    std::optional<TPeriodeTitreImp> Periode;
    std::string Attendu;
  } cas[] = {{true, true, trimestre, "Trimestre 1"},
             {true, true, annee, TraduireOuCle("WinPeriodeAnneeComplete")},
             {false, true, trimestre, ""},
             {true, false, trimestre, ""},
             {true, true, std::nullopt, ""}};
  // The name needs several periods, the option and a displayed period; with one of them lacking
  // the result is empty. For the whole year the translated text replaces the period's own name.
  for (const TCas& c : cas) EXPECT_EQ(NomPeriodeTitreCours(c.Plusieurs, c.Option, c.Periode), c.Attendu);
  EXPECT_EQ(TitreAvecPeriodeCours("Liste", "T1"), "Liste (T1)");
  // An empty period adds no parentheses, so the empty results above leave the title as it was.
  EXPECT_EQ(TitreAvecPeriodeCours("Liste", ""), "Liste");
  // Each of the three calls after this one changes a single argument, and that change alone is
  // enough to leave the legend out: level 2 instead of 3, or either flag false.
  EXPECT_TRUE(LegendeCoursImprimee(3, true, true));
  EXPECT_FALSE(LegendeCoursImprimee(2, true, true));
  EXPECT_FALSE(LegendeCoursImprimee(3, false, true));
  EXPECT_FALSE(LegendeCoursImprimee(3, true, false));
}

TEST_F(ImpRessourceCours, TheRunBorrowsTheTitleAndThePagePerResourceForItselfOnly) {
  TSourceIrc source;
  source.Cours = {{1, 2}, {2, 1}, {3, 0}};
  TImprimableRessourceCours* cours = &PreparerCours();
  // The area is so high that these few lines never fill it, so a new page can only come from the
  // change of resource.
  Services.Imprimante->ZoneEssai = {3000, 100000};
  TDemandeFicheCours d;
  d.UnePageParRessource = false;
  // Set while UnePageParRessource is false: forcing must be enough by itself to start a page per
  // resource.
  d.ForcerUnePage = true;
  d.Periode = "Trimestre 1";
  d.AvecEntete = true;
  std::string titre;
  // Reads the title from inside the run, the one moment when the borrowed text can be seen; after
  // the run the old title is back.
  source.SurLignes = [&] { titre = rapport->GetOptionsListe().Titre; };
  std::int32_t pages = 0;
  ASSERT_TRUE(ImprimerCoursRessources(*rapport, *cours, source, {1, 2, 3}, d));
  pages = static_cast<std::int32_t>(Services.Pages.size());
  // One page per resource that has lines, each starting with the resource's name.
  EXPECT_EQ(pages, 2);
  for (std::size_t p = 0; p < Services.Pages.size(); ++p) {
    bool nom = false;
    // Page index 0 must hold "R1" and index 1 "R2". This works because the resources with lines
    // are numbered from 1 without a gap.
    for (const auto& t : Services.Pages[p].Textes) nom = nom || t.Chaine == "R" + std::to_string(p + 1);
    EXPECT_TRUE(nom) << p;
  }
  EXPECT_EQ(titre, "Liste des cours (Trimestre 1)");
  // Everything borrowed is given back.
  EXPECT_EQ(rapport->GetOptionsListe().Titre, "Liste des cours");
  EXPECT_FALSE(cours->AvecEntete);
  // The lines belong to the run, so the printable must not keep pointing at them once it is over.
  EXPECT_EQ(cours->TableLignes(), nullptr);
  EXPECT_FALSE(Services.Ouverte);
  // Without lines: the no-data exception, and the same given back.
  EXPECT_THROW((void)ImprimerCoursRessources(*rapport, *cours, source, {3}, d), EExceptionImpressionAucuneDonnee);
  EXPECT_EQ(rapport->GetOptionsListe().Titre, "Liste des cours");
  EXPECT_EQ(cours->TableLignes(), nullptr);
  EXPECT_FALSE(Services.Ouverte);
  // Without the page per resource, one page, the legend after the last line.
  d.ForcerUnePage = false;
  d.AvecEntete = false;
  ASSERT_TRUE(ImprimerCoursRessources(*rapport, *cours, source, {1, 2}, d));
  // The count is 1 although the first run left two pages: the recorded pages are those of the
  // latest print, not a running total.
  EXPECT_EQ(Services.Pages.size(), 1u);
  bool legende = false;
  for (const auto& t : Services.Pages[0].Textes) legende = legende || t.Chaine == "Printemps";
  EXPECT_TRUE(legende);
  // The legend left out when the display is not at its most detailed level.
  d.Legende = false;
  ASSERT_TRUE(ImprimerCoursRessources(*rapport, *cours, source, {1, 2}, d));
  // Must be reset, since the loop only ever turns the flag on and it is still true from the
  // previous run.
  legende = false;
  for (const auto& t : Services.Pages[0].Textes) legende = legende || t.Chaine == "Printemps";
  EXPECT_FALSE(legende);
}

TEST_F(ImpRessourceCours, EachTeacherGetsHisOwnListAndThoseWithoutAddressAreReported) {
  const std::uint32_t a = Professeur("ARNAUD", "arnaud@college.fr"), b = Professeur("BERNARD", ""),
                      c = Professeur("CARON", "caron@college.fr");
  // The number 9999 belongs to no teacher and is dropped without an error: four numbers give three
  // entries. A teacher without an address keeps his entry, with an empty Adresse, so that he can
  // be reported later.
  const std::vector<TProfesseurEmailCours> profs = ProfesseursEmailCours(Base, {a, b, c, 9999});
  ASSERT_EQ(profs.size(), 3u);
  EXPECT_EQ(profs[0].Adresse, "arnaud@college.fr");
  TOptionsCibleEmailZOK options;
  TextesEmailCoursParDefaut(options);
  // Both recipient kinds are offered, but only the teachers are ticked at first.
  EXPECT_EQ(options.Proposes, BitDestinataire(destProfesseurs) | BitDestinataire(destAutres));
  EXPECT_EQ(options.Destinataires(), BitDestinataire(destProfesseurs));
  // The marker between double angle brackets is replaced by the teacher's name when the message is
  // built, as the last sending below shows.
  EXPECT_EQ(options.Textes[destAutres].Objet, "Liste des cours de <<Nom professeur>>");
  TEnvoiIrc envoi;
  TPiecesIrc pieces;
  std::vector<std::vector<std::uint32_t>> papier;
  TBilanEmailCours montre;
  TEnvironnementEmailCours e;
  e.Envoi = &envoi;
  e.Pieces = &pieces;
  e.ImprimerPapier = [&](const std::vector<std::uint32_t>& p) {
    // One entry per call, holding the whole list of teachers to print, so the size of papier
    // counts the paper runs.
    papier.push_back(p);
    return true;
  };
  e.AfficherBilan = [&](const TBilanEmailCours& bilan) { montre = bilan; };
  // Mode 0, the teachers only: one message each for those with an address, with his own list.
  ASSERT_TRUE(EnvoyerCoursProfesseurs(profs, options, e));
  ASSERT_EQ(envoi.Messages.size(), 2u);
  // Attachments are asked for a and c alone: no document is generated for a teacher who will get
  // no message.
  EXPECT_EQ(pieces.Ressources, (std::vector<std::uint32_t>{a, c}));
  EXPECT_EQ(envoi.Messages[0].Ressource, a);
  EXPECT_EQ(envoi.Messages[0].Destinataires, (std::vector<std::string>{"arnaud@college.fr"}));
  EXPECT_EQ(envoi.Messages[0].Objet, "Votre liste de cours");
  EXPECT_EQ(envoi.Messages[0].PiecesJointes, (std::vector<std::string>{"cours-" + std::to_string(a) + ".pdf"}));
  EXPECT_EQ(envoi.Messages[1].Destinataires, (std::vector<std::string>{"caron@college.fr"}));
  EXPECT_TRUE(papier.empty());
  EXPECT_EQ(montre.SansAdresse, (std::vector<std::string>{profs[1].Nom}));
  EXPECT_EQ(montre.Messages, 2);
  // Mode 1: the teacher without address gets his list on paper; mode 2 every teacher.
  options.Mode = 1;
  // Cleared because the recorder accumulates; papier is not, so its size of 1 below also covers
  // the mode 0 run, which printed nothing.
  envoi.Messages.clear();
  ASSERT_TRUE(EnvoyerCoursProfesseurs(profs, options, e));
  ASSERT_EQ(papier.size(), 1u);
  EXPECT_EQ(papier[0], (std::vector<std::uint32_t>{b}));
  EXPECT_EQ(envoi.Messages.size(), 2u);
  options.Mode = 2;
  ASSERT_TRUE(EnvoyerCoursProfesseurs(profs, options, e));
  // back() is the mode 2 run, the entry before it being that of mode 1. Teachers with an address
  // are on paper too, in the order of profs.
  EXPECT_EQ(papier.back(), (std::vector<std::uint32_t>{a, b, c}));
  // The other recipients: every teacher's list to the addresses typed, his name in the subject.
  options.Mode = 0;
  options.SetDestinataires(BitDestinataire(destAutres));
  // Two addresses must come out of this text: it is split at the semicolon, the spaces are
  // trimmed, and what follows the line break gives no recipient.
  options.AdressesDirect = "chef@college.fr ; cpe@college.fr\r\nBcc: x@y";
  envoi.Messages.clear();
  ASSERT_TRUE(EnvoyerCoursProfesseurs(profs, options, e));
  // Three messages and not two: the teachers' own addresses play no part here, so b's list is sent
  // like the others and nobody is reported as lacking an address.
  ASSERT_EQ(envoi.Messages.size(), 3u);
  EXPECT_EQ(envoi.Messages[1].Objet, "Liste des cours de " + profs[1].Nom);
  EXPECT_EQ(envoi.Messages[1].Destinataires, (std::vector<std::string>{"chef@college.fr", "cpe@college.fr"}));
  EXPECT_TRUE(montre.SansAdresse.empty());
  // Nothing to send: nothing done, every teacher reported.
  TOptionsCibleEmailZOK seul;
  TextesEmailCoursParDefaut(seul);
  const std::vector<TProfesseurEmailCours> sansAdresse{profs[1]};
  // The result is false, yet the report is still shown: montre.SansAdresse was empty after the
  // previous sending, so the name found there comes from this call.
  EXPECT_FALSE(EnvoyerCoursProfesseurs(sansAdresse, seul, e));
  EXPECT_EQ(montre.SansAdresse, (std::vector<std::string>{profs[1].Nom}));
}

}  // namespace brevanor::test
