#include "print/timetables/models/FicheImpressionEmploi.h"
#include "print/timetables/models/CadresEmailEmploi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "print/framework/ImpressionOptions.h"
#include "print/timetables/GenresRessourcesImp.h"
#include "print/timetables/OptionsEmploi.h"
#include "print/timetables/models/OptionsFicheEmploi.h"
#include "ui/kit/models/Proprietes.h"

using namespace brevanor;

namespace {

TypeDomaineHebdomadaire Semaines(std::initializer_list<int> s) {
  TypeDomaineHebdomadaire d;
  for (int k : s) d.Inclure(k);
  return d;
}

// A base of four periods, the whole year included: weeks 1-12, 13-30, 31-52.
TModeleFicheImpressionEmploi Fiche(std::uint8_t genre) {
  TModeleFicheImpressionEmploi f;
  f.Genre = genre;
  f.Periodes = {{"Année", TypeDomaineHebdomadaire::AnneeEntiere()},
                {"Trimestre 1", TypeDomaineHebdomadaire::Intervalle(1, 12)},
                {"Trimestre 2", TypeDomaineHebdomadaire::Intervalle(13, 30)},
                {"Trimestre 3", TypeDomaineHebdomadaire::Intervalle(31, 52)}};
  f.TexteDates = [](const TypeDomaineHebdomadaire& w) {
    return "du " + std::to_string(TMethodesDomaine::PremiereSemaine(w)) + " au " +
           std::to_string(TMethodesDomaine::DerniereSemaine(w));
  };
  return f;
}

// What a run did, recorded.
struct TRunEssai {
  bool destinataires = true, reponse = true;
  bool lever = false, gerer = false;
  int listes = 0, executions = 0;
  std::vector<std::uint8_t> memorises;
  std::vector<std::string> messages, patiences;
  TActionsRunFicheEmploi Actions() {
    TActionsRunFicheEmploi a;
    a.ChoisirDestinataires = [this] { return destinataires; };
    a.ListerRessources = [this] { ++listes; };
    a.Executer = [this] {
      ++executions;
      if (lever) throw std::runtime_error("panne");
      return reponse;
    };
    a.Memoriser = [this](std::uint8_t g) {
      memorises.push_back(g);
      return true;
    };
    a.ExceptionGeree = [this](std::exception_ptr) { return gerer; };
    a.Message = [this](const std::string& m) { messages.push_back(m); };
    a.Patience = [this](const std::string& m) { patiences.push_back(m); };
    return a;
  }
};

}  // namespace

// ---- Mode, kind and targets

TEST(FicheImpressionEmploi, TargetsFollowTheKindAndTheMode) {
  struct Cas {
    std::uint8_t genre, affiche;
    bool publication;
    std::vector<std::uint8_t> cibles;
  };
  const Cas cas[] = {
      {2, 0, false, {1, 2, 3}}, {3, 0, false, {1, 2, 3}}, {4, 0, false, {1, 2, 3}}, {5, 0, false, {1, 2, 3}},
      {6, 0, false, {1, 3}},    {7, PartieImp, false, {1, 2, 3}}, {7, SalleImp, false, {1, 3}},
      {2, 0, true, {4}},        {4, 0, true, {4}},
  };
  for (const Cas& c : cas) {
    TModeleFicheImpressionEmploi f = Fiche(c.genre);
    f.GenreImpAffiche = c.affiche;
    f.PublicationHTML = c.publication;
    EXPECT_EQ(f.Cibles(), c.cibles) << int(c.genre) << " " << c.publication;
    EXPECT_EQ(f.CibleParDefaut(), c.publication ? 4 : 1);
  }
  EXPECT_EQ(TModeleFicheImpressionEmploi::CleBoutonImprimer(1), "FicImpressionEmploiImprimer");
  EXPECT_EQ(TModeleFicheImpressionEmploi::CleBoutonImprimer(2), "FicImpressionEmploiImprimerMailer");
  EXPECT_EQ(TModeleFicheImpressionEmploi::CleBoutonImprimer(3), "VclQrImprimanteGenererUnPdf");
  EXPECT_EQ(TModeleFicheImpressionEmploi::CleBoutonImprimer(4), "FicImpressionEmploiHTMLGenerer");
}

TEST(FicheImpressionEmploi, CourseDisplaySharesTheSettingsOfItsKindsListPrint) {
  const std::pair<std::uint8_t, std::string> cas[] = {{ProfesseurImp, "ZOKProfesseur"}, {GroupeImp, "ZOKGroupe"},
                                                      {ClasseImp, "ZOKClasse"},         {PartieImp, "ZOKClasse"},
                                                      {SalleImp, "ZOKSalle"},           {EleveImp, ""}};
  for (const auto& [g, nom] : cas) {
    TModeleFicheImpressionEmploi f = Fiche(7);
    f.GenreImpAffiche = g;
    EXPECT_EQ(f.NomProprietesAffichageCours(), nom);
  }
  TModeleFicheImpressionEmploi f = Fiche(7);
  f.GenreImpAffiche = PartieImp;
  EXPECT_EQ(f.DrapeauxContenu(), 0x01u | 0x04u | 0x10u);
  EXPECT_EQ(Fiche(2).DrapeauxContenu(), 0x09u);
  EXPECT_EQ(Fiche(5).DrapeauxContenu(), 0x81u);
  EXPECT_EQ(Fiche(6).DrapeauxContenu(), 0x21u);
  EXPECT_EQ(Fiche(4).DrapeauxContenu(), 0x41u);
}

// ---- Captions

TEST(FicheImpressionEmploi, CaptionAddsTheDatesOfOneRunOfWeeksWeekByWeek) {
  TModeleFicheImpressionEmploi f = Fiche(2);
  EXPECT_EQ(f.TitreFenetre(), "Impression des emplois du temps des professeurs");
  f.ParSemaine = true;
  f.Semaines = Semaines({10, 11, 12});
  EXPECT_EQ(f.TitreFenetre(), "Impression des emplois du temps des professeurs à la semaine - du 10 au 12");
  f.Semaines = Semaines({10, 12});
  EXPECT_EQ(f.TitreFenetre(), "Impression des emplois du temps des professeurs à la semaine");
  f.Semaines = {};
  EXPECT_EQ(f.TitreFenetre(), "Impression des emplois du temps des professeurs à la semaine");
  TModeleFicheImpressionEmploi affichage = Fiche(7);
  affichage.ParSemaine = true;
  affichage.Semaines = Semaines({10});
  EXPECT_EQ(affichage.TitreFenetre(), "Impression des emplois du temps");
  TModeleFicheImpressionEmploi html = Fiche(6);
  html.PublicationHTML = true;
  EXPECT_EQ(html.TitreFenetre(), "Génération HTML des emplois du temps des salles");
}

// The page preview's days: the worked days from the first useful one to the last, whatever
// the order of the useful days or the days past the week.
TEST(FicheImpressionEmploi, PreviewDaysRunFromTheFirstUsefulDayToTheLast) {
  const std::vector<std::string> jours{"lun.", "mar.", "mer.", "jeu.", "ven."};
  const struct {
    std::vector<std::uint32_t> utiles;
    std::vector<std::string> attendus;
  } cas[] = {
      {{0, 1, 2, 3, 4, 5, 6}, jours},
      {{3, 1}, {"mar.", "mer.", "jeu."}},
      {{4}, {"ven."}},
      {{2, 9}, {"mer.", "jeu.", "ven."}},
      {{}, {}},
  };
  for (const auto& c : cas) EXPECT_EQ(TModeleFicheImpressionEmploi::JoursApercu(jours, c.utiles), c.attendus);
  EXPECT_TRUE(TModeleFicheImpressionEmploi::JoursApercu({}, {0, 1}).empty());
}

TEST(FicheImpressionEmploi, PeriodLabelNamesThePeriodsChosen) {
  const TModeleFicheImpressionEmploi f = Fiche(2);
  EXPECT_EQ(f.LibellePeriodes({}), "(Vide)");
  EXPECT_EQ(f.LibellePeriodes(TypeDomaineHebdomadaire::AnneeEntiere()), "(Année)");
  EXPECT_EQ(f.LibellePeriodes(TypeDomaineHebdomadaire::Intervalle(13, 30)), "(Trimestre 2)");
  EXPECT_EQ(f.LibellePeriodes(TypeDomaineHebdomadaire::Intervalle(1, 30)), "(2/3)");
  EXPECT_EQ(f.LibellePeriodes(TypeDomaineHebdomadaire::Intervalle(1, 31)), "(Perso.)");
  EXPECT_EQ(f.LibellePeriodes(Semaines({5})), "(Perso.)");
  // The school year shorter than the 52 weeks: its three periods give 3/3.
  TModeleFicheImpressionEmploi courte = Fiche(2);
  courte.SemainesAnnee = TypeDomaineHebdomadaire::Intervalle(1, 51);
  courte.Periodes[3].Semaines = TypeDomaineHebdomadaire::Intervalle(31, 51);
  EXPECT_EQ(courte.LibellePeriodes(TypeDomaineHebdomadaire::Intervalle(1, 51)), "(Année)");
  courte.SemainesAnnee = TypeDomaineHebdomadaire::Intervalle(1, 50);
  EXPECT_EQ(courte.LibellePeriodes(TypeDomaineHebdomadaire::Intervalle(1, 51)), "(3/3)");
  EXPECT_FALSE(TModeleFicheImpressionEmploi{}.ChoixPeriodesVisible());
  EXPECT_TRUE(f.ChoixPeriodesVisible());
}

// ---- E-mail

TEST(FicheImpressionEmploi, EmailDefaultsByPrintKind) {
  TOptionsCibleEmailZOK prof;
  Fiche(2).TextesEmailParDefaut(prof);
  EXPECT_EQ(prof.Proposes, BitDestinataire(destProfesseurs) | BitDestinataire(destAutres));
  EXPECT_EQ(prof.Destinataires(), BitDestinataire(destProfesseurs));
  EXPECT_EQ(prof.Textes[destProfesseurs].Objet, "Votre emploi du temps");
  EXPECT_EQ(prof.Textes[destProfesseurs].Contenu, "Veuillez trouver votre emploi du temps.");
  EXPECT_EQ(prof.Textes[destProfesseurs].TitreDocument, "Emploi du temps de <<Nom professeur>>");
  EXPECT_EQ(prof.Textes[destAutres].Objet, "Emploi du temps du professeur <<Nom professeur>>");
  EXPECT_EQ(prof.Textes[destAutres].Contenu, "Veuillez trouver l'emploi du temps du professeur <<Nom professeur>>.");

  TOptionsCibleEmailZOK classe;
  Fiche(3).TextesEmailParDefaut(classe);
  EXPECT_EQ(classe.Destinataires(), BitDestinataire(destEleves) | BitDestinataire(destProfesseurs));
  EXPECT_EQ(classe.Textes[destProfesseurs].Objet, "Emploi du temps de la <<Nom classe/partie>>");
  EXPECT_EQ(classe.Textes[destResponsables].Contenu,
            "Veuillez trouver l'emploi du temps de l'élève <<Nom élève>>, <<Nom classe/partie>>.");

  TOptionsCibleEmailZOK groupe;
  Fiche(5).TextesEmailParDefaut(groupe);
  EXPECT_EQ(groupe.Textes[destEleves].Objet, "Emploi du temps de <<Nom classe/groupe/partie>>");

  TOptionsCibleEmailZOK eleve;
  Fiche(4).TextesEmailParDefaut(eleve);
  EXPECT_EQ(eleve.Proposes, BitDestinataire(destEleves) | BitDestinataire(destResponsables) | BitDestinataire(destAutres));
  EXPECT_EQ(eleve.Destinataires(), BitDestinataire(destEleves));
  EXPECT_EQ(eleve.Textes[destEleves].TitreDocument, "Emploi du temps de <<Nom élève>>");
  EXPECT_TRUE(eleve.Textes[destProfesseurs].Objet.empty());
  // The chosen kinds stay within the offered ones.
  eleve.SetDestinataires(BitDestinataire(destProfesseurs) | BitDestinataire(destAutres));
  EXPECT_EQ(eleve.Destinataires(), BitDestinataire(destAutres));

  EXPECT_EQ(Fiche(2).BalisesInserables(destAutres), 1u << baliseNomProfesseur);
  EXPECT_EQ(Fiche(2).BalisesInserables(destProfesseurs), 0u);
  EXPECT_EQ(Fiche(5).BalisesInserables(destResponsables), (1u << baliseNomEleve) | (1u << baliseNomClasseGroupePartie));
  EXPECT_EQ(Fiche(3).BalisesInserables(destEleves), 1u << baliseNomClassePartie);
  EXPECT_EQ(Fiche(4).BalisesInserables(destAutres), 1u << baliseNomEleve);
}

TEST(FicheImpressionEmploi, EmailOptionsKeysReadEachOnItsOwn) {
  TOptionsCibleEmailZOK o;
  Fiche(3).TextesEmailParDefaut(o);
  o.Mode = 2;
  o.TexteImpression = "Papier";
  o.Textes[destResponsables].Objet = "Pour les parents";
  auto sacP = CreerPossede<TProprietes>();
  TProprietes& sac = *sacP;
  o.EcrireProprietes(sac);
  EXPECT_EQ(sac.LireChaine("OptionsEMail.DestinataireResponsable.Objet", ""), "Pour les parents");

  TOptionsCibleEmailZOK lu;
  Fiche(3).TextesEmailParDefaut(lu);
  lu.LireProprietes(sac);
  EXPECT_EQ(lu.Mode, 2);
  EXPECT_EQ(lu.TexteImpression, "Papier");
  EXPECT_EQ(lu.Destinataires(), o.Destinataires());
  EXPECT_EQ(lu.Textes[destResponsables].Objet, "Pour les parents");

  // A bag with only the mode: everything else keeps its defaults.
  auto partielP = CreerPossede<TProprietes>();
  TProprietes& partiel = *partielP;
  partiel.Ajouter("OptionsEMail.Mode", ValeurPropEntier(1));
  TOptionsCibleEmailZOK p;
  Fiche(2).TextesEmailParDefaut(p);
  p.LireProprietes(partiel);
  EXPECT_EQ(p.Mode, 1);
  EXPECT_EQ(p.Destinataires(), BitDestinataire(destProfesseurs));
  EXPECT_EQ(p.Textes[destProfesseurs].Objet, "Votre emploi du temps");
  // The texts of a kind not offered are not read.
  auto autreP = CreerPossede<TProprietes>();
  TProprietes& autre = *autreP;
  autre.Ajouter("OptionsEMail.DestinataireEleve.Objet", ValeurPropChaine("intrus"));
  p.LireProprietes(autre);
  EXPECT_TRUE(p.Textes[destEleves].Objet.empty());
}

TEST(FicheImpressionEmploi, TagsReplacedWithoutLineBreaks) {
  TValeursBalisesImp v;
  v[baliseNomClassePartie] = "3A\r\nBcc: x@y";
  EXPECT_EQ(RemplacerBalisesImp("Classe <<Nom classe/partie>> et <<Nom classe/partie>>", v),
            "Classe 3A  Bcc: x@y et 3A  Bcc: x@y");
  EXPECT_EQ(RemplacerBalisesImp("<<Nom élève>>", v), "<<Nom élève>>");
  EXPECT_EQ(AdresseSansControleImp("a@b.fr\nBcc: c@d"), "a@b.fr");
  EXPECT_EQ(TexteBaliseImp(baliseNomResponsable), "<<Nom responsable>>");
}

TEST(FicheImpressionEmploi, OneMessagePerResourceWithItsAttachment) {
  TOptionsCibleEmailZOK o;
  Fiche(3).TextesEmailParDefaut(o);
  o.SetDestinataires(BitDestinataire(destProfesseurs));
  std::vector<TModeleFicheImpressionEmploi::TRessourceEmail> ressources;
  const char* noms[] = {"3A", "4 B", "5C"};
  for (std::uint32_t i = 0; i < 3; ++i) {
    TModeleFicheImpressionEmploi::TRessourceEmail r;
    r.Numero = i + 1;
    r.Valeurs[baliseNomClassePartie] = noms[i];
    r.Adresses[destProfesseurs] = {"prof" + std::to_string(i) + "@ecole.fr"};
    r.Adresses[destEleves] = {"eleve@ecole.fr"};
    r.PiecesJointes = {NomPieceJointeImp(noms[i], ".png")};
    ressources.push_back(r);
  }
  TModeleFicheImpressionEmploi::TRessourceEmail sansAdresse;
  sansAdresse.Numero = 9;
  sansAdresse.Adresses[destProfesseurs] = {"  ", "\n"};
  ressources.push_back(sansAdresse);
  // The sender records what it is given.
  struct TEnvoiEssai : IEnvoiEmailEmploi {
    std::vector<TMessageEmailImp> Envoyes;
    bool Envoyer(const std::vector<TMessageEmailImp>& messages) override {
      Envoyes.insert(Envoyes.end(), messages.begin(), messages.end());
      return true;
    }
  } envoi;
  ASSERT_TRUE(TModeleFicheImpressionEmploi::EnvoyerMessages(envoi, o, ressources));
  const std::vector<TMessageEmailImp>& m = envoi.Envoyes;
  ASSERT_EQ(m.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(m[i].Ressource, i + 1);
    EXPECT_NE(m[i].Objet.find(noms[i]), std::string::npos);
    EXPECT_EQ(m[i].Destinataires, std::vector<std::string>{"prof" + std::to_string(i) + "@ecole.fr"});
    ASSERT_EQ(m[i].PiecesJointes.size(), 1u);
  }
  EXPECT_EQ(m[1].PiecesJointes[0], "4_B.png");
  // Nobody to write to: nothing is sent, and the run says so.
  TEnvoiEssai vide;
  EXPECT_FALSE(TModeleFicheImpressionEmploi::EnvoyerMessages(vide, o, {sansAdresse}));
  EXPECT_TRUE(vide.Envoyes.empty());
}

TEST(FicheImpressionEmploi, AttachmentNamesStayInTheirFolder) {
  EXPECT_EQ(NomPieceJointeImp("Élève Hélène", ".png"), "Eleve_Helene.png");
  EXPECT_EQ(NomPieceJointeImp("../../etc/passwd", ".pdf").find('/'), std::string::npos);
  EXPECT_EQ(NomPieceJointeImp("..", ".pdf").find(".."), std::string::npos);
  const std::string dossier = (std::filesystem::temp_directory_path() / "pj-essai").string();
  for (const char* nom : {"../sortie", "..", "/etc/x", "a\\..\\b", "~/x"}) {
    const std::string chemin = CheminPieceJointeImp(dossier, nom, ".png");
    ASSERT_FALSE(chemin.empty()) << nom;
    EXPECT_EQ(std::filesystem::path(chemin).parent_path(), std::filesystem::path(dossier)) << nom;
  }
}

TEST(FicheImpressionEmploi, WeekColoursAndAddressFilter) {
  TQuinzainesImp q;
  q.SemainesA = Semaines({1, 3});
  q.SemainesB = Semaines({2});
  EXPECT_EQ(CouleurSemaine(q, 1), q.CouleurA);
  EXPECT_EQ(CouleurSemaine(q, 2), q.CouleurB);
  EXPECT_EQ(CouleurSemaine(q, 4), 255u);
  EXPECT_EQ(CouleurSemaineInerte(q, Semaines({1, 2}), 3), 0xC0C0C0u);
  EXPECT_NE(CouleurSemaineInerte(q, Semaines({1, 2}), 1), q.CouleurA);
  EXPECT_NE(CouleurSemaineInerte(q, Semaines({1, 2}), 1), 0xC0C0C0u);

  const std::vector<TRessourceAdresseImp> tous{{1, "a@b"}, {2, " "}, {3, ""}};
  auto filtrer = [&](bool avec, std::uint8_t mode, bool autres) {
    auto r = tous;
    FiltrerRessourcesAdresse(r, avec, mode, autres);
    std::vector<std::uint32_t> n;
    for (const auto& x : r) n.push_back(x.Numero);
    return n;
  };
  EXPECT_EQ(filtrer(true, 0, false), std::vector<std::uint32_t>{1});
  EXPECT_EQ(filtrer(false, 1, false), (std::vector<std::uint32_t>{2, 3}));
  EXPECT_EQ(filtrer(false, 2, false), (std::vector<std::uint32_t>{1, 2, 3}));
  EXPECT_TRUE(filtrer(false, 0, false).empty());
  EXPECT_EQ(filtrer(true, 0, true), (std::vector<std::uint32_t>{1, 2, 3}));
}

// ---- Saved properties

TEST(FicheImpressionEmploi, SavedKeysReadEachOnItsOwn) {
  TModeleFicheImpressionEmploi f = Fiche(2);
  f.NumeroOnglet = 3, f.ChoixDonnees = 1, f.Cible = 3;
  auto sacP = CreerPossede<TProprietes>();
  TProprietes& sac = *sacP;
  f.EcrireProprietes(sac);
  TModeleFicheImpressionEmploi lu = Fiche(2);
  lu.LireProprietes(sac);
  EXPECT_EQ(lu.NumeroOnglet, 3);
  EXPECT_EQ(lu.ChoixDonnees, 1);
  EXPECT_EQ(lu.Cible, 3);
  // Only the target saved: the others keep their defaults.
  auto partielP = CreerPossede<TProprietes>();
  TProprietes& partiel = *partielP;
  partiel.Ajouter("CibleCourante", ValeurPropEntier(2));
  TModeleFicheImpressionEmploi p = Fiche(2);
  p.LireProprietes(partiel);
  EXPECT_EQ(p.NumeroOnglet, 0);
  EXPECT_EQ(p.ChoixDonnees, 2);
  EXPECT_EQ(p.Cible, 2);
  // A target the dialog does not have is not taken.
  TModeleFicheImpressionEmploi salles = Fiche(6);
  salles.LireProprietes(partiel);
  EXPECT_EQ(salles.Cible, 1);
}

// ---- The run

TEST(FicheImpressionEmploi, EmptyWeekChoiceAndCancelledRecipientsRunNothing) {
  TModeleFicheImpressionEmploi f = Fiche(2);
  f.ParSemaine = true;
  TRunEssai run;
  EXPECT_EQ(f.Lancer(nullptr, false, run.Actions()), TIssueRunFicheEmploi::DomaineVide);
  EXPECT_EQ(run.messages, std::vector<std::string>{"Sélectionnez un domaine d'impression !"});
  EXPECT_EQ(run.executions, 0);

  f.Semaines = Semaines({10});
  f.Cible = 2;
  run.destinataires = false;
  EXPECT_EQ(f.Lancer(nullptr, false, run.Actions()), TIssueRunFicheEmploi::Annule);
  EXPECT_EQ(run.executions + run.listes, 0);
  EXPECT_TRUE(run.patiences.empty());
  // A preview does not ask for the recipients.
  EXPECT_EQ(f.Lancer(nullptr, true, run.Actions()), TIssueRunFicheEmploi::Reussi);
  EXPECT_EQ(run.executions, 1);
}

TEST(FicheImpressionEmploi, GridsRecordedOnlyAfterARunThatAnsweredTrue) {
  struct Cas {
    std::uint8_t cible;
    bool parSemaine, apercu, reponse;
    std::vector<std::uint8_t> memorises;
  };
  const Cas cas[] = {
      {1, false, false, true, {1}}, {1, false, false, false, {}}, {1, false, true, true, {}},
      {2, false, false, true, {}},  {3, false, false, true, {}},  {4, false, false, true, {2}},
      {4, true, false, true, {4}},  {4, true, false, false, {}},
  };
  for (const Cas& c : cas) {
    TModeleFicheImpressionEmploi f = Fiche(2);
    f.ParSemaine = c.parSemaine;
    f.PublicationHTML = c.cible == 4;
    f.Cible = c.cible;
    f.Semaines = Semaines({10});
    TRunEssai run;
    run.reponse = c.reponse;
    const TIssueRunFicheEmploi issue = f.Lancer(nullptr, c.apercu, run.Actions());
    EXPECT_EQ(issue, c.reponse ? TIssueRunFicheEmploi::Reussi : TIssueRunFicheEmploi::Echec);
    EXPECT_EQ(run.memorises, c.memorises) << int(c.cible) << c.parSemaine << c.apercu << c.reponse;
    EXPECT_EQ(run.listes, 1);
  }
}

TEST(FicheImpressionEmploi, RunLeavesTheUsersOptionsOnEveryExit) {
  TOptionsRapport rapport;
  TOptionsImprimableEmploi options;
  options.Semaines = TypeDomaineHebdomadaire::AnneeEntiere();
  TCadreOptionsEmploi cadre;
  cadre.OptionsRapport = &rapport;
  cadre.Options = &options;
  cadre.GenreImp = ProfesseurImp;
  cadre.AdapterAuGenre();
  cadre.AfficherOptions();
  cadre.CliquerAgencement(5);  // 2 x 2
  cadre.CocherRepeter(true);
  cadre.EnregistrerOptions();
  const TValeursTravailEmploi travail = cadre.Travail;

  TModeleFicheImpressionEmploi f = Fiche(2);
  for (int sortie = 0; sortie < 3; ++sortie) {
    TRunEssai run;
    run.lever = sortie > 0;
    run.gerer = sortie == 1;
    std::int32_t pendant = 0;
    auto actions = run.Actions();
    auto executer = actions.Executer;
    actions.Executer = [&] {
      pendant = rapport.CopiesParFeuille;
      return executer();
    };
    if (sortie == 2) EXPECT_THROW(f.Lancer(&cadre, false, actions), std::runtime_error);
    else f.Lancer(&cadre, false, actions);
    EXPECT_EQ(pendant, 4) << sortie;
    EXPECT_EQ(rapport.CopiesParFeuille, 1) << sortie;
    EXPECT_TRUE(options.AutoriserRepetitionGrilles) << sortie;
    EXPECT_EQ(options.NbGrillesMaxParPage, 4) << sortie;
    EXPECT_EQ(cadre.Travail, travail) << sortie;
    EXPECT_TRUE(run.memorises.empty() || sortie == 0);
  }
}

// ---- The e-mail header, the recipients and the periods

TEST(CadresEmailEmploi, HeaderEditsTheTextsOfTheKindChosen) {
  TOptionsCibleEmailZOK o;
  const TModeleFicheImpressionEmploi f = Fiche(3);
  f.TextesEmailParDefaut(o);
  TCadreEnTeteEmail c;
  for (std::uint8_t k = 0; k < 4; ++k) c.Balises[k] = f.BalisesInserables(k);
  c.SetOptionsEmail(&o);
  EXPECT_EQ(c.Genres(), (std::vector<TGenreDestinataireImp>{destEleves, destResponsables, destProfesseurs, destAutres}));
  EXPECT_EQ(c.Genre(), destEleves);
  EXPECT_TRUE(c.ChoisirGenre(destResponsables));
  EXPECT_EQ(c.BalisesInserables(), (std::vector<TBaliseImp>{baliseNomEleve, baliseNomClassePartie}));
  c.SaisirContenu("Bonjour ");
  EXPECT_TRUE(c.InsererBalise(baliseNomEleve, 8));
  EXPECT_FALSE(c.InsererBalise(baliseNomProfesseur, 0));
  EXPECT_EQ(o.Textes[destResponsables].Contenu, "Bonjour <<Nom élève>>");
  EXPECT_FALSE(c.SaisirObjet("Deux\nlignes"));
  EXPECT_TRUE(c.SaisirObjet("Une ligne"));
  EXPECT_EQ(c.Objet(), "Une ligne");
  EXPECT_FALSE(c.ChoisirGenre(destPersonnels));

  // The printable version and the picture in the mail are never both unticked.
  c.CocherImageDansMail(true);
  c.CocherVersionImprimable(false);
  EXPECT_TRUE(c.ImageDansMail());
  c.CocherImageDansMail(false);
  EXPECT_TRUE(c.VersionImprimable());
  EXPECT_FALSE(c.ImageDansMail());

  auto sacP = CreerPossede<TProprietes>();
  c.EcrireProprietes(*sacP);
  TCadreEnTeteEmail lu;
  lu.SetOptionsEmail(&o);
  lu.LireProprietes(*sacP);
  EXPECT_EQ(lu.Genre(), destResponsables);
}

TEST(CadresEmailEmploi, RecipientsDialogWritesOnlyWhatIsOffered) {
  TOptionsCibleEmailZOK o;
  Fiche(2).TextesEmailParDefaut(o);
  TModeleDestinatairesEmail profs(o, false, false);
  EXPECT_FALSE(profs.Propose(destEleves));
  EXPECT_TRUE(profs.Coche(destProfesseurs));
  profs.Cocher(destProfesseurs, false);
  EXPECT_FALSE(profs.Valider());
  EXPECT_EQ(o.Destinataires(), BitDestinataire(destProfesseurs));
  profs.Cocher(destAutres, true);
  profs.Cocher(destEleves, true);
  profs.Mode = 1;
  EXPECT_TRUE(profs.Valider());
  EXPECT_EQ(o.Destinataires(), BitDestinataire(destAutres));
  EXPECT_EQ(o.Mode, 1);

  TOptionsCibleEmailZOK c;
  Fiche(3).TextesEmailParDefaut(c);
  TModeleDestinatairesEmail classes(c, true, true);
  EXPECT_TRUE(classes.Propose(destResponsables));
  EXPECT_TRUE(classes.AvecEquipe());
}

// The staff's kind has its own texts (kept in the bag, a bag without them leaving them as
// they were), its tag, and a box in the recipients dialog.
TEST(CadresEmailEmploi, TheStaffKindHasItsOwnTextsTagAndRecipientBox) {
  TOptionsCibleEmailZOK o;
  o.SetProposes(BitDestinataire(destPersonnels) | BitDestinataire(destAutres));
  o.SetDestinataires(BitDestinataire(destPersonnels));
  o.SetTextes(destPersonnels, "Votre planning", "Bonjour", "Planning");
  o.SetTextes(destProfesseurs, "Professeurs", "", "");
  auto sacP = CreerPossede<TProprietes>();
  o.EcrireProprietes(*sacP);
  EXPECT_EQ(sacP->LireChaine("OptionsEMail.DestinatairePersonnel.Objet", ""), "Votre planning");
  TOptionsCibleEmailZOK lu;
  lu.SetProposes(o.Proposes);
  lu.SetTextes(destPersonnels, "Par défaut", "Texte", "Titre");
  auto ancienP = CreerPossede<TProprietes>();
  ancienP->Ajouter("OptionsEMail.Mode", ValeurPropEntier(1));
  lu.LireProprietes(*ancienP);
  EXPECT_EQ(lu.Mode, 1);
  EXPECT_EQ(lu.Textes[destPersonnels].Objet, "Par défaut") << "a bag without the staff's texts keeps them";
  lu.LireProprietes(*sacP);
  EXPECT_EQ(lu.Textes[destPersonnels].Objet, "Votre planning");
  EXPECT_EQ(lu.Textes[destPersonnels].Contenu, "Bonjour");
  EXPECT_EQ(lu.Destinataires(), BitDestinataire(destPersonnels));

  TCadreEnTeteEmail c;
  c.Balises[destAutres] = static_cast<std::uint8_t>(1u << baliseNomPersonnel);
  c.SetOptionsEmail(&lu);
  EXPECT_EQ(c.Genres(), (std::vector<TGenreDestinataireImp>{destAutres, destPersonnels}));
  EXPECT_TRUE(c.ChoisirGenre(destPersonnels));
  EXPECT_EQ(c.Objet(), "Votre planning");
  ASSERT_TRUE(c.ChoisirGenre(destAutres));
  c.SaisirContenu("Planning de ");
  ASSERT_TRUE(c.InsererBalise(baliseNomPersonnel, 12));
  const std::string balise = TexteBaliseImp(baliseNomPersonnel);
  EXPECT_EQ(balise, "<<" + TraduireOuCle("WinImpressionCommunZOKNomPersonnel") + ">>");
  EXPECT_EQ(RemplacerBalisesImp(c.Contenu(), TValeursBalisesImp{"", "", "", "", "", "Marie Roux"}), "Planning de Marie Roux");
  auto cadreP = CreerPossede<TProprietes>();
  (void)c.ChoisirGenre(destPersonnels);
  c.EcrireProprietes(*cadreP);
  TCadreEnTeteEmail relu;
  relu.SetOptionsEmail(&lu);
  relu.LireProprietes(*cadreP);
  EXPECT_EQ(relu.Genre(), destPersonnels);

  TModeleDestinatairesEmail d(lu, true, false);
  EXPECT_TRUE(d.Propose(destPersonnels));
  EXPECT_TRUE(d.Coche(destPersonnels));
  d.Cocher(destAutres, true);
  ASSERT_TRUE(d.Valider());
  EXPECT_EQ(lu.Destinataires(), BitDestinataire(destPersonnels) | BitDestinataire(destAutres)) << "OK keeps the staff";
}

TEST(CadresEmailEmploi, PeriodSelectionGivesTheWeeksOfThePeriodsTicked) {
  const TModeleFicheImpressionEmploi f = Fiche(2);
  TModeleSelectionPeriodes s(f.Periodes, TypeDomaineHebdomadaire::Intervalle(1, 50), TypeDomaineHebdomadaire::Intervalle(1, 20));
  ASSERT_EQ(s.Periodes().size(), 3u);  // the whole year left out
  EXPECT_TRUE(s.Coche(0));
  EXPECT_FALSE(s.Coche(1));
  EXPECT_EQ(s.Semaines(), TypeDomaineHebdomadaire::Intervalle(1, 12));
  s.Cocher(2, true);
  TypeDomaineHebdomadaire attendu = TypeDomaineHebdomadaire::Intervalle(1, 12) | TypeDomaineHebdomadaire::Intervalle(31, 50);
  EXPECT_EQ(s.Semaines(), attendu);
  s.Cocher(0, false), s.Cocher(2, false);
  EXPECT_EQ(s.Semaines(), TypeDomaineHebdomadaire::Intervalle(1, 20));
}

TEST(FicheImpressionEmploi, EmailHeaderTagsByPrintKind) {
  constexpr std::uint8_t eleve = 1u << baliseNomEleve, prof = 1u << baliseNomProfesseur,
                         classe = 1u << baliseNomClassePartie, groupe = 1u << baliseNomClasseGroupePartie;
  // Students, guardians, teachers, others.
  const struct {
    std::uint8_t genre;
    std::array<std::uint8_t, NombreGenresDestinataireImp> balises;
  } cas[] = {
      {2, {0, 0, 0, prof}},
      {5, {groupe, eleve | groupe, groupe, groupe}},
      {3, {classe, eleve | classe, classe, classe}},
      {4, {0, eleve | classe, 0, eleve}},
      {6, {0, 0, 0, 0}},
  };
  for (const auto& c : cas) EXPECT_EQ(Fiche(c.genre).BalisesEmail(), c.balises) << int(c.genre);
}
