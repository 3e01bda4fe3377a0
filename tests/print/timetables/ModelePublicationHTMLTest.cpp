// The publication window's model on a school built through the orders, over a publication
// folder whose descriptions are written by the publication's own writer: the listing with its
// modified grids, the filters, sorts and selection rules, the republication of the modified
// grids only, the deletion of grids (files, dates and the emptied kind folder), a hostile and a
// broken description.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

#include "model/reference/year/Periodes.h"
#include "netbase/FichierReseau.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/Publications.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "platform/Dates.h"
#include "print/framework/ImpressionBloc.h"
#include "print/timetables/ImprimableEmploi.h"
#include "print/timetables/models/ModelePublicationHTML.h"
#include "print/timetables/OutilsBlocsEssai.h"

namespace brevanor {
namespace {

namespace fs = std::filesystem;

// The program's side: the grids republished, the pages opened, a write that fails on demand.
struct ApplicationPublicationEssai : IApplicationPublicationHTML {
  void RepublierGrille(const TCodeGrillePubliee& code, const std::string& texte) override {
    (void)LireDescriptionPublication(texte);  // a broken description raises as the target does
    if (Echec) throw EExceptionImpressionAnnoncee("Écriture impossible");
    Republies.push_back(CodeGrillePubliee(code));
  }
  IProgressionImpression* OuvrirPatience(const std::string& texte, std::uint32_t maximum) override {
    Patiences.emplace_back(texte, maximum);
    return nullptr;
  }
  void FermerPatience() override {}
  void OuvrirPage(const std::string& chemin) override { Pages.push_back(chemin); }
  void ModifierPreferences() override { ++Preferences; }
  double DerniereModificationConseils(std::uint32_t session) const override {
    const auto i = Conseils.find(session);
    return i == Conseils.end() ? 0.0 : i->second;
  }
  std::vector<std::string> Republies, Pages;
  std::vector<std::pair<std::string, std::uint32_t>> Patiences;
  std::map<std::uint32_t, double> Conseils;
  int Preferences = 0;
  bool Echec = false;
};

class NomsPublicationEssai : public INomsPublication {
 public:
  explicit NomsPublicationEssai(TNetBase* base) : base_(base) {}
  std::optional<std::string> NomRessource(std::uint8_t genreSite, std::uint32_t ident) const override {
    if (genreSite == 5) return ident == 1 ? std::optional<std::string>("Trimestre 1") : std::nullopt;
    const std::uint8_t genre = TConvertisseurGenre::GenreImpDeGenreSite(genreSite);
    const std::uint32_t n = TNetQo::NumeroDIdentDe(TableDuGenreImp(base_, genre), ident);
    if (n == 0) return std::nullopt;
    return NomDocumentRessourceImp(base_, n, genre);
  }
  std::optional<std::string> NomPeriode(std::uint32_t ident) const override {
    const std::uint32_t n = TPeriode::NumeroDIdent(base_, ident);
    return n == 0 ? std::nullopt : std::optional<std::string>(TPeriode::GetNom(base_, n));
  }
  std::string TitreDossier(std::int32_t k) const override { return "Genre " + std::to_string(k); }
  std::string TitreSite() const override { return "Site"; }

 private:
  TNetBase* base_;
};

class ModelePublicationHTML : public essai::TEcoleBlocsEssai {
 protected:
  void SetUp() override {
    essai::TEcoleBlocsEssai::SetUp();
    contexte.DefinirHorloge([this] { return maintenant; });
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& t, std::uint8_t, std::uint8_t boutons,
                                                        const std::string&) {
      messages.push_back(t);
      return (boutons & 1) != 0 ? reponse : 1;
    };
    p1 = ecole.Professeurs[0], p2 = ecole.Professeurs[1];
    Cours(rouge, {p1});
    Cours(blanche, {p2});
  }
  void TearDown() override {
    std::error_code e;
    fs::remove_all(racine, e);
    essai::TEcoleBlocsEssai::TearDown();
  }
  std::uint32_t Ident(std::uint32_t prof) { return TNetQo::IdentDeNumeroDe(TableDuGenreImp(base, ProfesseurImp), prof); }
  std::uint32_t IdentAnnee() { return TPeriode::Ident(base, TPeriode::NumeroAnneeComplete(base)); }
  // A grid written as the target writes it: its picture, then its description; its
  // publication recorded now, as the print dialog records it.
  std::string Publier(const TCodeGrillePubliee& c, std::uint32_t ressource = 0) {
    const std::string code = CodeGrillePubliee(c);
    const std::int32_t k = TConvertisseurGenre::DossierDeGenreSite(c.GenreSite);
    EXPECT_TRUE(site.PreparerDossierGenre(k));
    TDescriptionPublication d;
    d.Images.push_back({.Nom = code + "_grille"});
    site.PublierGrille(k, code, code, code + "_grille", "png", d, true);
    if (ressource != 0) {
      EXPECT_TRUE(PublierRessource(base, TConvertisseurGenre::GenrePublicationDeGenreSite(c.GenreSite), ressource,
                                   static_cast<std::uint8_t>(1u << c.Genre), 0, c.Semaines & annee, maintenant, nullptr));
    }
    return code;
  }
  TCodeGrillePubliee Annee(std::uint32_t prof) {
    return {.Genre = PublicationEmploi, .GenreSite = 0, .Ressource = Ident(prof), .Periode = IdentAnnee(), .Semaines = annee};
  }
  std::vector<std::string> Noms(const TModelePublicationHTML& m) {
    std::vector<std::string> r;
    for (std::size_t l = 0; l < m.Lignes.size(); ++l) r.push_back(m.Ligne(l).Nom);
    return r;
  }

  fs::path racine = fs::temp_directory_path() / ("brevanor-modele-publication-" + std::to_string(::getpid()));
  TDossierPublication site{racine.string()};
  ApplicationPublicationEssai application;
  double maintenant = 46000.5;
  std::vector<std::string> messages;
  std::int32_t reponse = 6;
  std::uint32_t p1 = 0, p2 = 0;
};

// The teachers' grids listed with their names and dates; the one whose teacher got a course
// after its publication is modified; a grid of a teacher that no longer exists is left out and
// kept, one of a period that no longer exists is deleted with its picture.
TEST_F(ModelePublicationHTML, ListeLesGrillesEtTrouveLesModifiees) {
  const std::string a1 = Publier(Annee(p1), p1), a2 = Publier(Annee(p2), p2);
  const std::string s1 = Publier({.Genre = PublicationSemaine, .GenreSite = 0, .Ressource = Ident(p1),
                                  .Semaines = TypeDomaineHebdomadaire::Intervalle(2, 3)}, p1);
  const std::string disparu = Publier({.Genre = PublicationEmploi, .GenreSite = 0, .Ressource = 9999999,
                                       .Periode = IdentAnnee(), .Semaines = annee});
  TCodeGrillePubliee sansPeriode = Annee(p1);
  sansPeriode.Periode = 99999;
  const std::string perime = Publier(sansPeriode);
  maintenant += 1;
  Cours(rouge, {p2});

  NomsPublicationEssai noms(base);
  TModelePublicationHTML m(base, site, noms, application);
  m.Creer(0);
  const fs::path profs = site.CheminDossierGenre(0);
  EXPECT_TRUE(fs::exists(profs / (disparu + ".xml")));
  EXPECT_FALSE(fs::exists(profs / (perime + ".xml")));
  EXPECT_FALSE(fs::exists(profs / (perime + "_grille.png")));
  ASSERT_EQ(m.Lignes.size(), 3u);
  EXPECT_EQ(m.Compteurs[0].Total, 3);
  EXPECT_EQ(m.Compteurs[0].Modifies, 1);
  EXPECT_EQ(m.Compteurs[0].AJour, 2);
  EXPECT_TRUE(m.MajTousActif);
  EXPECT_TRUE(m.VisualiserActif);
  EXPECT_FALSE(m.SupprimerActif);
  EXPECT_EQ(m.TexteModifies(), TraduireOuCle("FicHTMLModifies") + " (1)");
  EXPECT_EQ(m.TexteAJour(), TraduireOuCle("FicHTMLAJour") + " (2)");
  for (std::size_t l = 0; l < m.Lignes.size(); ++l) {
    const TFichierPublie& f = m.Ligne(l);
    EXPECT_EQ(f.Modifie, f.Nom == a2) << f.Nom;
    EXPECT_EQ(m.TexteCellule(l, "Nom"), NomDocumentRessourceImp(base, f.Ressource, ProfesseurImp));
    EXPECT_GT(f.DateFichier, 0);
    if (f.Nom == s1) {
      EXPECT_EQ(m.TexteCellule(l, "Periode"), TraduireOuCle("FicHTMLZOZAlaSemaine"));
      // Week 2's first working day to week 3's last.
      const TGrilleSemaine g = GrilleDeBase(base);
      EXPECT_EQ(f.DateDebut, std::trunc(g.DebutAnnee) + 7 + JourOuvreNumero(g, 0));
      EXPECT_EQ(f.DateFin, std::trunc(g.DebutAnnee) + 14 + JourOuvreNumero(g, NombreJoursOuvres(g, 7) - 1));
      EXPECT_EQ(m.TexteCellule(l, "DateD"), platform::FormaterDate("ddddd", f.DateDebut));
    } else {
      EXPECT_EQ(m.TexteCellule(l, "Periode"), TPeriode::GetNom(base, TPeriode::NumeroAnneeComplete(base)));
    }
  }
  // The week grid's publication is its own record: a course of its weeks makes it modified.
  maintenant += 1;
  Cours(blanche, {p1});
  m.Actualiser();
  EXPECT_EQ(m.Compteurs[0].Modifies, 3);
  EXPECT_EQ(m.Colonnes().size(), 5u);
  m.ChangerDossier(DossierSessions);
  EXPECT_EQ(m.Colonnes().size(), 4u);
  EXPECT_TRUE(m.Lignes.empty());
  EXPECT_FALSE(m.VisualiserActif);
  EXPECT_TRUE(m.MajTousActif);  // another kind holds modified grids
}

// The filters never both end unchecked and keep the selection of the rows still shown; the
// sorts keep it too; the most recent file comes first by default.
TEST_F(ModelePublicationHTML, FiltresTrisEtSelection) {
  const std::string a1 = Publier(Annee(p1), p1);
  maintenant += 0.5;
  const std::string a2 = Publier(Annee(p2), p2);
  fs::last_write_time(site.CheminFichier(0, a1 + ".xml"), fs::file_time_type::clock::now() - std::chrono::hours(2));
  maintenant += 1;
  Cours(rouge, {p2});
  NomsPublicationEssai noms(base);
  TModelePublicationHTML m(base, site, noms, application);
  m.Creer(0);
  EXPECT_EQ(Noms(m), (std::vector<std::string>{a2, a1}));
  m.Trier("Nom", "DateG");
  const bool p1AvantP2 = platform::ComparerTexteLocale(NomDocumentRessourceImp(base, p1, ProfesseurImp),
                                                      NomDocumentRessourceImp(base, p2, ProfesseurImp)) < 0;
  EXPECT_EQ(Noms(m), p1AvantP2 ? (std::vector<std::string>{a1, a2}) : (std::vector<std::string>{a2, a1}));
  m.Trier("DateG", "Nom");

  m.ChangerSelection({0, 1});
  EXPECT_TRUE(m.SupprimerActif && m.GenererSelectionActif);
  m.BasculerModifies();  // the modified row hidden, the other kept selected
  EXPECT_EQ(Noms(m), std::vector<std::string>{a1});
  EXPECT_EQ(m.LignesSelectionnees(), std::vector<std::size_t>{0});
  m.BasculerAJour();  // both unchecked: the other comes back
  EXPECT_FALSE(m.AJourVisibles);
  EXPECT_TRUE(m.ModifiesVisibles);
  EXPECT_EQ(Noms(m), std::vector<std::string>{a2});
  EXPECT_TRUE(m.Selection.empty());
  EXPECT_FALSE(m.SupprimerActif);
  m.BasculerModifies();  // the only one checked: the other is checked again
  EXPECT_FALSE(m.ModifiesVisibles);
  EXPECT_TRUE(m.AJourVisibles);
  m.BasculerModifies();
  EXPECT_EQ(m.Lignes.size(), 2u);
  m.ChangerSelection({1});
  m.Trier("Nom", "DateG");
  EXPECT_EQ(m.Selection, std::set<std::string>{a1});

  // Only up-to-date rows selected: nothing is republished.
  m.Trier("DateG", "Nom");
  m.ChangerSelection({1});
  ASSERT_FALSE(m.Ligne(1).Modifie);
  m.GenererSelection();
  EXPECT_TRUE(application.Republies.empty());
  // The modified one is.
  m.ChangerSelection({0, 1});
  m.GenererSelection();
  EXPECT_EQ(application.Republies, std::vector<std::string>{a2});
  EXPECT_EQ(application.Patiences.size(), 1u);

  // The sessions' tab updates a single row only.
  TCodeGrillePubliee s{.Genre = PublicationConseils, .GenreSite = 5, .Ressource = 1,
                       .Semaines = TypeDomaineHebdomadaire::Intervalle(1, 2), .JourDebut = 0, .JourFin = 4};
  const std::string c1 = Publier(s);
  s.JourFin = 3;
  const std::string c2 = Publier(s);
  application.Conseils[1] = platform::EncoderDate(2999, 1, 1);  // a council changed after the files
  m.ChangerDossier(DossierSessions);
  ASSERT_EQ(m.Lignes.size(), 2u);
  EXPECT_EQ(m.Compteurs[4].Modifies, 2);
  m.ChangerSelection({0, 1});
  EXPECT_TRUE(m.SupprimerActif);
  EXPECT_FALSE(m.GenererSelectionActif);
  m.ChangerSelection({1});
  EXPECT_TRUE(m.GenererSelectionActif);
  m.Visualiser();
  EXPECT_EQ(application.Pages, std::vector<std::string>{site.CheminPageGenre(4)});
  m.ModifierRepertoire();
  EXPECT_EQ(application.Preferences, 1);
}

// Every modified grid of every kind republished; a write that fails is shown and stops the
// run; a description that does not read is named and the others go on.
TEST_F(ModelePublicationHTML, MiseAJourDeToutesLesGrillesModifiees) {
  const std::string a1 = Publier(Annee(p1), p1);
  const std::string a2 = Publier(Annee(p2), p2);
  const std::string classe = Publier({.Genre = PublicationEmploi, .GenreSite = 1,
                                      .Ressource = TNetQo::IdentDeNumeroDe(TableDuGenreImp(base, ClasseImp), ecole.Classes[0]),
                                      .Periode = IdentAnnee(), .Semaines = annee});
  NomsPublicationEssai noms(base);
  TModelePublicationHTML m(base, site, noms, application);
  m.Creer(0);
  EXPECT_EQ(m.Compteurs[0].Modifies, 0);
  EXPECT_EQ(m.Compteurs[1].Modifies, 1);  // never recorded as published
  std::ofstream(site.CheminFichier(0, a1 + ".xml"), std::ios::trunc) << "<Document><ZOK";
  maintenant += 1;
  Cours(rouge, {p1, p2});
  m.MettreAJourTout();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(a1 + ".xml"), std::string::npos) << messages[0];
  EXPECT_EQ(application.Republies, (std::vector<std::string>{a2, classe}));
  messages.clear();
  application.Republies.clear();
  application.Echec = true;
  m.MettreAJourTout();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], "Écriture impossible");
  EXPECT_TRUE(application.Republies.empty());
}

// Deleting the last grids of a kind removes their files, sets their publication dates back
// and removes the kind folder with its page; a description naming pictures outside its folder
// deletes nothing there; a refusal of the question deletes nothing.
TEST_F(ModelePublicationHTML, SuppressionDesGrillesEtDuDossierVide) {
  const std::string a1 = Publier(Annee(p1), p1), a2 = Publier(Annee(p2), p2);
  const fs::path profs = site.CheminDossierGenre(0);
  std::ofstream(racine / "x.png") << "dehors";
  TDescriptionPublication hostile;
  hostile.Images = {{.Nom = "../x"}, {.Nom = (racine / "x").string()}, {.Nom = a2 + "_grille"}};
  std::ofstream(profs / (a2 + ".xml"), std::ios::trunc) << EcrireDescriptionPublication(hostile);
  NomsPublicationEssai noms(base);
  site.ConstruireSite(0, noms);
  ASSERT_TRUE(fs::exists(site.CheminPageGenre(0)));
  TModelePublicationHTML m(base, site, noms, application);
  m.Creer(0);
  m.ChangerSelection({0, 1});
  reponse = 7;
  m.SupprimerSelection();
  EXPECT_EQ(messages, std::vector<std::string>{TraduireOuCle("FicWebSupprimerFichiers")});
  EXPECT_EQ(m.Lignes.size(), 2u);
  // A base opened for consultation refuses the dates: nothing is deleted and the refusal is said.
  const auto mode = base->GetModeOuverture();
  base->DefinirModeOuverture(GOF_LectureSeule);
  messages.clear();
  reponse = 6;
  m.ChangerSelection({0, 1});
  m.SupprimerSelection();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[1], "");
  EXPECT_EQ(m.Lignes.size(), 2u);
  EXPECT_TRUE(fs::exists(profs / (a1 + ".xml")));
  EXPECT_TRUE(fs::exists(profs / (a1 + "_grille.png")));
  for (std::uint32_t p : {p1, p2}) {
    TypePublication pub;
    ASSERT_TRUE(LirePublication(base, ChercherPublication(base, PublicationHTML, 0, p, 0), pub));
    EXPECT_EQ(pub.Dates[0], maintenant);
  }
  base->DefinirModeOuverture(mode);
  m.ChangerSelection({0, 1});
  m.SupprimerSelection();
  EXPECT_TRUE(m.Lignes.empty());
  EXPECT_EQ(m.Compteurs[0].Total, 0);
  EXPECT_FALSE(fs::exists(profs));
  EXPECT_FALSE(fs::exists(site.CheminPageGenre(0)));
  EXPECT_TRUE(fs::exists(racine / "x.png"));
  EXPECT_TRUE(fs::exists(site.CheminIndex()));
  for (std::uint32_t p : {p1, p2}) {
    TypePublication pub;
    ASSERT_TRUE(LirePublication(base, ChercherPublication(base, PublicationHTML, 0, p, 0), pub));
    EXPECT_EQ(pub.Dates[0], 0.0);
    EXPECT_EQ(pub.Dates[51], 0.0);
  }
}

// A broken description is listed and deleted with the pictures of its code.
TEST_F(ModelePublicationHTML, UneDescriptionCasseeEstSupprimeeAvecSesImages) {
  const std::string a1 = Publier(Annee(p1), p1), a2 = Publier(Annee(p2), p2);
  const fs::path profs = site.CheminDossierGenre(0);
  std::ofstream(profs / (a1 + ".xml"), std::ios::trunc) << "\xff\xfe<";
  NomsPublicationEssai noms(base);
  TModelePublicationHTML m(base, site, noms, application);
  m.Creer(0);
  ASSERT_EQ(m.Lignes.size(), 2u);
  const std::size_t l = m.Ligne(0).Nom == a1 ? 0 : 1;
  m.ChangerSelection({l});
  m.SupprimerSelection();
  EXPECT_EQ(messages, std::vector<std::string>{TraduireOuCle("FicWebSupprimerFichier")});
  EXPECT_FALSE(fs::exists(profs / (a1 + ".xml")));
  EXPECT_FALSE(fs::exists(profs / (a1 + "_grille.png")));
  EXPECT_TRUE(fs::exists(profs / (a2 + "_grille.png")));
  EXPECT_EQ(Noms(m), std::vector<std::string>{a2});
}

}  // namespace
}  // namespace brevanor
