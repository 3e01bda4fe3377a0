#pragma once
// What the list print tests share: the report's targets record the texts and pictures of the
// pages of each run, the wait box is counted, and every picture is one green pixel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "print/framework/ImpressionBloc.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/framework/OutilsImprimableListe.h"
#include "print/framework/PanneauReglagesImpression.h"
#include "print/framework/RapportListe.h"
#include "print/lists/ListesRessources.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "ui/resources/models/FauxColonnesImprimees.h"

namespace brevanor::test {

// A text drawn on a page: its string, its cell, its colour and style.
struct TTexteLp {
  std::string Chaine;
  TRect Clip;
  TColor Couleur;
  bool Gras, Italique;
  std::int32_t X = 0;  // where the text starts
};
struct TPageLp {
  std::vector<TTexteLp> Textes;
  std::vector<std::pair<TRect, TColor>> Fonds;  // filled rectangles and their colours
  std::int32_t Images = 0;
  // Texts drawn without a clip (the new-style lists), their origin in the rectangle's top left.
  std::vector<TTexteLp> Libres;
};

// The report's targets record the pages of each run.
class TCibleLp : public essai::TCibleListeEssai {
 public:
  TCibleLp(TRapport* r, bool imprimante, std::vector<TPageLp>& pages)
      : TCibleListeEssai(r), Imprimante(imprimante), Pages(pages) {}
  TPossede<TOptionsCible> CreerOptions() override {
    if (Imprimante) return CreerPossede<TOptionsCibleImprimante>();
    return TCibleListeEssai::CreerOptions();
  }
  bool Executer() override {
    Pages.clear();
    if (Rapport->NombrePages() == 0) Rapport->Calculer();
    for (std::int32_t n = 1; n <= Rapport->NombrePages(); ++n) {
      TPageLp p;
      for (const auto& o : Rapport->GetPage(n)->Operations()) {
        if (o.Genre == TOperationImp::Texte && o.Decoupe)
          p.Textes.push_back({o.Chaine, o.Clip, o.Police.Couleur, o.Police.Gras, o.Police.Italique, o.Rect.Left});
        if (o.Genre == TOperationImp::Texte && !o.Decoupe)
          p.Libres.push_back({o.Chaine, o.Rect, o.Police.Couleur, o.Police.Gras, o.Police.Italique, o.Rect.Left});
        if (o.Genre == TOperationImp::Pixels) ++p.Images;
        if (o.Genre == TOperationImp::Remplir) p.Fonds.emplace_back(o.Rect, o.Couleur);
      }
      Pages.push_back(std::move(p));
    }
    Rapport->Terminer();
    return true;
  }
  bool Imprimante;
  std::vector<TPageLp>& Pages;
};

class TServicesRapportLp : public IServicesRapportListe {
 public:
  TPossede<TCibleRapport> CreerCibleImprimante(TRapport& r) override {
    auto c = CreerPossede<TCibleLp>(&r, true, Pages);
    Imprimante = c.get();
    return c;
  }
  TPossede<TCibleRapport> CreerCiblePDF(TRapport& r) override { return CreerPossede<TCibleLp>(&r, false, Pages); }
  IProgressionImpression* OuvrirPatience(const std::string&, std::uint32_t) override {
    ++Ouvertures;
    Ouverte = true;
    return nullptr;
  }
  void FermerPatience() override { Ouverte = false; }
  bool Apercu(TRapport&, std::uint8_t, const std::function<bool()>&) override { return true; }
  std::vector<TPageLp> Pages;
  TCibleLp* Imprimante = nullptr;
  bool Ouverte = false;
  int Ouvertures = 0;
};

class TImageLp : public IImageImp {
 public:
  bool Vide() const override { return false; }
  void Rendre(TColor, std::int32_t& l, std::int32_t& h, TypeTableauPixels& p) const override {
    l = h = 1;
    p.assign(1, 0x00FF00);
  }
};

// The print list of classes and parts of the panel's choices: every entry for all, those
// selected for the selection, none extracted.
struct TSourcesClassesLp : ISourcesRessourcesImp {
  std::vector<TEntreeRessourceImp> Tous, Selection;
  std::vector<TEntreeRessourceImp> Liste(std::int32_t, std::uint8_t choix) override {
    return choix == 2 ? Tous : choix == 0 ? Selection : std::vector<TEntreeRessourceImp>{};
  }
  bool RessourcesAffichage(std::vector<TEntreeRessourceImp>&) override { return false; }
  bool RessourceCourante(TEntreeRessourceImp&) override { return false; }
};

// A list print test's school in a folder of its own, the catalogue's print rows of the
// member's columns, the organiser's choice and the report whose printable the test makes.
class EssaiListeImp : public ::testing::Test {
 protected:
  static constexpr std::uint8_t Vue = BitColonnePeutEtreAffichee | BitColonneAffichee;
  // The school built; the member's columns in the catalogue in their order: the last order.
  template <class C>
  std::int32_t OuvrirEcole(const std::string& nom, const essai::TDescriptionEcole& d, std::uint8_t mode,
                           std::uint8_t liste, const C& colonnes) {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-" + nom + "-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "liste.ZOK");
    EXPECT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    std::int32_t ordre = 0;
    for (const auto& c : colonnes) (void)Colonnes.Ajouter(mode, liste, c.Forme.Identifiant, Vue, ++ordre);
    return ordre;
  }
  // The school built for a print that lays its own columns out, its classes and parts listed
  // for the choice of all.
  void OuvrirEcoleClasses(const std::string& nom, const essai::TDescriptionEcole& d, TSourcesClassesLp& sources) {
    const std::vector<TColonneListeRessource<int>> aucune;
    (void)OuvrirEcole(nom, d, 4, 0, aucune);
    for (std::uint32_t c : Ecole.Classes) sources.Tous.push_back({c, GenreImpClasse, 0});
    for (std::uint32_t p : Ecole.Parties) sources.Tous.push_back({p, GenreImpPartie, 0});
  }
  void TearDown() override { std::filesystem::remove_all(Dossier); }
  // A new report on its panel, its printable made by creer, the pictures asked for recorded.
  void PreparerRapport(const std::function<TImprimableListeRessources&(TRapport&)>& creer, const std::string& titre) {
    imprimable = nullptr;
    rapport = nullptr;
    panneau = std::make_unique<TPanneauReglagesImpression>();
    rapport = CreerPossede<TRapportOldListeZOK>(Impression, TTextesEnTeteRapport{}, Services);
    essai::CorpsPageEntiere(rapport->Options());
    imprimable = &creer(*rapport);
    imprimable->Image = [this](std::string_view nom) -> const IImageImp* {
      Images.emplace_back(nom);
      return &Image;
    };
    rapport->AssocierImprimanteListe(*panneau);
    rapport->GetOptionsListe().Titre = titre;
  }
  // The printer's page height (its width given) that makes r rows a page.
  void LignesParPageImprimante(std::int32_t r, std::int32_t largeur = 1000) {
    ASSERT_NE(Services.Imprimante, nullptr);
    for (std::int32_t z = 60; z < 6000; z += 2) {
      Services.Imprimante->ZoneEssai = {largeur, z};
      try {
        rapport->CalculerEspaceColonnes();
      } catch (const EExceptionImpression&) {
        continue;
      }
      if (rapport->GetOptionsOldListe().NombreLignesParPage == r) return;
    }
    FAIL() << "no page of " << r << " rows";
  }
  // The texts of a page drawn in bold, and those whose cell starts at x.
  static std::vector<std::string> Gras(const TPageLp& p) {
    std::vector<std::string> r;
    for (const auto& t : p.Textes)
      if (t.Gras) r.push_back(t.Chaine);
    return r;
  }
  void Choisir(const std::vector<std::pair<std::string, std::int32_t>>& colonnes) {
    Organisateur.ListeColonnes.clear();
    std::int32_t position = 0;
    for (const auto& [id, largeur] : colonnes)
      Organisateur.ListeColonnes.push_back({id, largeur, position++, true, true});
  }

  std::filesystem::path Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  essai::TFauxServicesColonnes Colonnes;
  essai::TFausseListeParametrable Organisateur;
  TContexteImpression Impression;
  TServicesRapportLp Services;
  std::unique_ptr<TPanneauReglagesImpression> panneau;
  TPossede<TRapportOldListeZOK> rapport;
  TImprimableListeRessources* imprimable = nullptr;
  TImageLp Image;
  std::vector<std::string> Images;
};

}  // namespace brevanor::test
