#pragma once
// Shared by the label tests: a printer target at 254 dpi (one pixel a tenth of a millimetre,
// so page pixels read as tenths of a millimetre from the printable area) with a border of its
// own, services whose preview records the texts of every page, and recipients' addresses.
#include <map>
#include <string>
#include <vector>

#include "print/framework/FormatteurContenu.h"
#include "print/framework/ImpressionRapport.h"
#include "print/framework/RapportListe.h"
#include "print/framework/OutilsImpression.h"
#include "print/timetables/EtiquettesImp.h"

namespace brevanor::essai {

inline constexpr std::int32_t ResolutionEtiquettesEssai = 254;

// An A4 sheet (2100 x 2970 tenths of a millimetre) whose printable area starts at the border.
class TCibleEtiquettesEssai : public TCibleRapport {
 public:
  TCibleEtiquettesEssai(TRapport* rapport, double bordCm) : TCibleRapport(rapport), Bord(bordCm) {}
  double Bord;
  TPossede<TOptionsCible> CreerOptions() override {
    auto o = CreerPossede<TOptionsCibleImprimante>();
    o->MargesPeripherique = TMarges(Bord, Bord, Bord, Bord);
    return o;
  }
  bool Paysage() const { return Rapport->Options().Orientation == 1; }
  TTailleImp GetTaillePage() override {
    Rapport->Zone = GetZoneImprimable();
    return Paysage() ? TTailleImp{2970, 2100} : TTailleImp{2100, 2970};
  }
  TTailleImp GetZoneImprimable() override {
    const std::int32_t b = static_cast<std::int32_t>(Bord * 100 + 0.5);
    const TTailleImp p = Paysage() ? TTailleImp{2970, 2100} : TTailleImp{2100, 2970};
    return {p.Largeur - 2 * b, p.Hauteur - 2 * b};
  }
  void RestaurerParametres() override {}
  TPossede<TConvertisseurUnitesImp> CreerConvertisseurUnites() override {
    return CreerPossede<TConvertisseurUnitesImp>(ResolutionEtiquettesEssai, ResolutionEtiquettesEssai);
  }
  TPossede<TPageEnregistree> CreerPage() override {
    const TTailleImp z = GetZoneImprimable();
    return CreerPossede<TPageEnregistree>(MesureUnitaire(), z.Largeur, z.Hauteur);
  }
  bool LireParametres() override { return false; }
  void EcrireParametres() override {
    const TTailleImp p = GetTaillePage();
    Rapport->TaillePapierX = p.Largeur, Rapport->TaillePapierY = p.Hauteur;
  }
  bool Executer() override {
    Rapport->Calculer();
    Rapport->Terminer();
    return true;
  }
};

// One text drawn: its page (from 1), top-left in the page's pixels and its font height.
struct TTexteEtiquetteEssai {
  std::int32_t Page = 0, X = 0, Y = 0, Hauteur = 0;
  std::string Texte;
  bool Gras = false;
};

class TServicesEtiquettesEssai : public IServicesRapportListe {
 public:
  double Bord = 0;
  bool ResultatApercu = true;
  std::int32_t Apercus = 0, Pages = 0;
  std::vector<TTexteEtiquetteEssai> Textes;

  TPossede<TCibleRapport> CreerCibleImprimante(TRapport& rapport) override {
    auto c = CreerPossede<TCibleEtiquettesEssai>(&rapport, Bord);
    c->Construire();
    return c;
  }
  TPossede<TCibleRapport> CreerCiblePDF(TRapport&) override { return nullptr; }
  IProgressionImpression* OuvrirPatience(const std::string&, std::uint32_t) override { return nullptr; }
  void FermerPatience() override {}
  bool Apercu(TRapport& rapport, std::uint8_t, const std::function<bool()>&) override {
    ++Apercus;
    Pages = rapport.NombrePages();
    Textes.clear();
    for (std::int32_t n = 1; n <= Pages; ++n)
      for (const TOperationImp& o : rapport.GetPage(n)->Operations())
        if (o.Genre == TOperationImp::Texte)
          Textes.push_back({n, o.Rect.Left, o.Rect.Top, std::abs(o.Police.Hauteur), o.Chaine, o.Police.Gras});
    return ResultatApercu;
  }
  // The first text drawn that is the one given; none.
  const TTexteEtiquetteEssai* Trouver(const std::string& texte) const {
    for (const auto& t : Textes)
      if (t.Texte == texte) return &t;
    return nullptr;
  }
};

// Addresses by resource number, whatever the kind.
class TAdressesEtiquettesEssai : public IAdressesEtiquettes {
 public:
  std::map<std::uint32_t, TAdresseEtiquette> Adresses;
  bool Adresse(std::uint32_t numero, std::uint8_t, TAdresseEtiquette& a) override {
    const auto i = Adresses.find(numero);
    if (i == Adresses.end()) return false;
    a = i->second;
    return true;
  }
  // Recipient n: "Nom n" and one address line "n rue".
  void Simples(std::uint32_t nombre) {
    for (std::uint32_t n = 1; n <= nombre; ++n)
      Adresses[n] = {"Nom " + std::to_string(n), {std::to_string(n) + " rue", "", "", ""}, "", "", ""};
  }
};

inline TTableRessourcesImp TableEtiquettesEssai(std::uint32_t nombre) {
  TTableRessourcesImp t(16);
  for (std::uint32_t n = 1; n <= nombre; ++n) t.Ajouter(n, 0);
  return t;
}

}  // namespace brevanor::essai
