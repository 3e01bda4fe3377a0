#pragma once
// Shared by the tests of the grid printable: small grids of five days of ten steps, their
// courses given by the test, printed by a printable whose title is one line.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "print/framework/GrilleImprimable.h"
#include "OutilsImpression.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/ImpressionRapport.h"

namespace brevanor::essai {

inline const char* const JoursEssai[] = {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi"};

// The time boundaries a grid's labels show unforced: none given, every step's start and no
// end (a step's end is the next one's start).
struct TBornesEssai {
  std::vector<std::uint32_t> Debuts, Fins;  // steps of a day
  bool Vides() const { return Debuts.empty() && Fins.empty(); }
};

// Five tranches of ten plain steps ("8h"-like labels), or of positions spanning the five days
// when pasParJour is given.
class TCoordsGrilleEssai : public TCoordsUtilesGrille {
 public:
  explicit TCoordsGrilleEssai(std::uint32_t pasParJour = 0, TBornesEssai bornes = {})
      : TCoordsUtilesGrille(pasParJour), bornes_(std::move(bornes)) {}
  void TranchesCandidates(const TOptionsImprimableGrille&, std::vector<std::int32_t>& t) override { t = {0, 1, 2, 3, 4}; }
  std::string LibelleHoraire(std::uint8_t genre, std::uint32_t p, bool force) override {
    const std::uint32_t pas = ParJours() ? p % PasParTranche : p;
    const bool fin = genre == LibelleFinPosition;
    if (!force) {
      const auto& b = fin ? bornes_.Fins : bornes_.Debuts;
      if (bornes_.Vides() ? fin : std::find(b.begin(), b.end(), pas) == b.end()) return {};
    }
    return std::to_string(8 + pas + (fin ? 1 : 0)) + "h";
  }
  std::string LibelleJour(std::uint32_t j, bool longue) override {
    return longue ? JoursEssai[j % 5] : std::string(JoursEssai[j % 5]).substr(0, 2);
  }
  std::string LibelleSequence(std::int32_t i) override { return "S" + std::to_string(i); }

 private:
  TBornesEssai bornes_;
};

inline TypeCoursDansGrille CoursGrille(std::uint32_t numero, std::int32_t jour, std::uint32_t debut, std::uint32_t duree) {
  TypeCoursDansGrille c;
  c.Cours = numero, c.Tranche = jour, c.Debut = debut, c.Duree = duree;
  return c;
}

struct TGrilleEssai {
  std::string Titre;
  std::vector<TypeCoursDansGrille> Cours;
  std::vector<std::string> Textes;  // per course number - 1 (none: "Maths"); "|" separates pieces
  std::uint32_t Groupe = 0;
  std::uint32_t PasParJour = 0;  // positions spanning the days
  TBornesEssai Bornes;
};

inline constexpr TColor FondCoursEssai = 0x80C0FF;  // a light orange

class TCoursGrilleEssai : public TCoursDansGrille {
 public:
  explicit TCoursGrilleEssai(const TGrilleEssai& g) : grille_(g) {
    Coords = CreerPossede<TCoordsGrilleEssai>(g.PasParJour, g.Bornes);
  }
  void Couleurs(const TOptionsImprimableGrille&, TColor& fond, TColor& texte) override { fond = FondCoursEssai, texte = 0; }
  void Remplir(const TOptionsImprimableGrille&, bool) override {
    for (const auto& c : grille_.Cours) Ajouter(c);
  }
  void Contenu(const TOptionsImprimableGrille&, TypeInfosCours& c) override {
    const std::uint32_t n = CoursCourant();
    const std::string texte = n <= grille_.Textes.size() ? grille_.Textes[n - 1] : "Maths";
    c.clear();
    for (std::size_t d = 0;;) {
      const std::size_t f = texte.find('|', d);
      c.push_back({texte.substr(d, f == std::string::npos ? std::string::npos : f - d), 0,
                   static_cast<std::uint8_t>(c.empty() ? 0 : 2)});
      if (f == std::string::npos) break;
      d = f + 1;
    }
  }
  void DessinerEtiquettes(TCanevasImp&, const TRect&, TFormatteurContenu::TypeCoins&, const TOptionsImprimableGrille&) override {}

 private:
  const TGrilleEssai& grille_;
};

class TSourcesGrillesEssai : public TSourcesGrilles {
 public:
  explicit TSourcesGrillesEssai(std::vector<TGrilleEssai> grilles) : Grilles(std::move(grilles)) {}
  std::vector<TGrilleEssai> Grilles;
  std::uint32_t courant_ = 0;
  std::vector<std::int32_t> Pages;  // the page count noted after each grid

  std::int32_t Debuter(const TOptionsImprimableGrille&) override {
    courant_ = 0;
    return static_cast<std::int32_t>(Grilles.size());
  }
  void Terminer() override {}
  TPossede<TCoursDansGrille> CreerCours(const TOptionsImprimableGrille&) override {
    return CreerPossede<TCoursGrilleEssai>(Grilles.at(courant_));
  }
  std::uint32_t Courante() override { return courant_; }
  bool EstFini() override { return courant_ >= Grilles.size(); }
  void Suivante() override { ++courant_; }
  void AllerA(std::uint32_t cle) override { courant_ = cle; }
  bool NouveauGroupe() override {
    return courant_ == 0 || courant_ >= Grilles.size() || Grilles[courant_].Groupe != Grilles[courant_ - 1].Groupe;
  }
  TPossede<TMatriceDisponibilites> CreerDisponibilites(const TOptionsImprimableGrille&, TCoordsUtilesGrille&) override {
    return {};
  }
  std::string TexteTravers(std::int32_t, std::uint32_t, const TOptionsImprimableGrille&) override { return {}; }
  std::string LibelleTranche(std::int32_t t, bool longue, const TOptionsImprimableGrille&) override {
    return longue ? JoursEssai[t % 5] : std::string(JoursEssai[t % 5]).substr(0, 2);
  }
  std::string TitreGrille(const TOptionsImprimableGrille&, std::int32_t) override {
    return Grilles.at(courant_).Titre;
  }
  void NoterPage(std::int32_t page) override { Pages.push_back(page); }
};

// Its title: one line of the grid's title in the base font.
class TImprimableGrilleEssai2 : public TImprimableGrille {
 public:
  TImprimableGrilleEssai2(TRapport& r, std::vector<TGrilleEssai> grilles)
      : TImprimableGrille(r, CreerPossede<TSourcesGrillesEssai>(std::move(grilles))) {}
  TSourcesGrillesEssai& SourcesEssai() { return static_cast<TSourcesGrillesEssai&>(*Sources); }
  std::int32_t TitresDessines = 0;
  struct TBlocDessine {
    std::uint32_t Grille;
    std::int32_t Page;
    TRect Rect;
    bool Dessine;
  };
  std::vector<TBlocDessine> Blocs;

  bool DessinerBloc(TBlocImpression& bloc, bool premier) override {
    const std::uint32_t g = Sources->Courante();
    const bool d = TImprimableGrille::DessinerBloc(bloc, premier);
    Blocs.push_back({g, Rapport.NombrePages(), bloc.Rect, d});
    return d;
  }

  void DessinerTitreGrille(TBlocImpression& bloc) override {
    ++TitresDessines;
    TCanevasImp& c = *bloc.Canevas;
    c.Police.Hauteur = -20, c.Police.Couleur = 0, c.Police.Orientation = 0;
    TDessinImp::DessinerTexte(c, {bloc.Rect.Left, bloc.Rect.Top, bloc.Rect.Right, bloc.Rect.Top + 30}, ".", true,
                              AlignCentreV, AlignCentreH, Sources->TitreGrille(Options(), 0));
    bloc.HauteurUtilisee += 30;
  }
  void DessinerDisponibilites(bool, std::uint8_t, TMatriceDisponibilites&, TBlocImpression&) override {}
};

// Pages of 1000 x 1000 device pixels at 254 dpi (1 cm is 100 pixels), measured one unit a character.
class TCibleGrilleEssai : public TCibleRapport {
 public:
  using TCibleRapport::TCibleRapport;
  TPossede<TOptionsCible> CreerOptions() override { return CreerPossede<TOptionsCiblePDF>(); }
  TTailleImp GetTaillePage() override {
    Rapport->Zone = {1000, 1000};
    return {1000, 1000};
  }
  void RestaurerParametres() override {}
  TTailleImp GetZoneImprimable() override { return {1000, 1000}; }
  TPossede<TConvertisseurUnitesImp> CreerConvertisseurUnites() override {
    return CreerPossede<TConvertisseurUnitesImp>(254, 254);
  }
  TPossede<TPageEnregistree> CreerPage() override { return PageUnitaire(1000, 1000); }
  bool LireParametres() override { return false; }
  void EcrireParametres() override {}
  bool Executer() override { return true; }
};

// The report's body is the whole page, in portrait; no margin, header nor footer.
inline void CorpsEntier(TOptionsRapport& o) {
  o.Marges = TMarges();
  o.EnteteDate = o.EnteteNumPage = o.EnteteNomEtablissement = o.AvecPied = o.AvecMention = false;
  o.EspacePied = TMargeVerticale();
  o.PolicePied.TailleSouhaitee = 0;
  o.ZonesEnteteEtPied.Bas() = 0;
  o.Orientation = 0;
}

// The grid options of the tests: five days of ten steps, time labels on the left, day headers on top.
inline void OptionsEssai(TOptionsImprimableGrille& o) {
  TRenduGrille& r = *o.RenduGrille;
  r.PasParJour = 10, r.HeureDebut = 0, r.HeureFin = 9, r.JoursUtiles = {0, 1, 2, 3, 4};
  r.DemiPension = r.SecondeBande = false;
  o.MargesInternes = TMarges(0, 0, 0, 0);
}

}  // namespace brevanor::essai
