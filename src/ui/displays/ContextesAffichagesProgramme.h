#pragma once
// The program's answers to the display windows of the resource lists that read the application
// through a small context: the class constraints ("TFicheAffContrainteClasse"), the groups of
// resources ("TFicheGroupesDeRessource") and the courses of a resource
// ("TFicheAffCoursRessource"), over the application object and its main base (number 0): the
// kit's current display and selections by genre, the application's consultation mode and large
// fonts, the base's features and students setting, the main window's period. The displays'
// module owns one of each and registers the window classes while it lives.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/displays/FicheAffCoursRessource.h"
#include "ui/displays/FicheContraintesClasses.h"
#include "ui/displays/FicheGroupesDeRessource.h"

namespace brevanor {

class TApplicationClientServeur;

// What every one of those windows reads the same way.
class TReponsesAffichageProgramme {
 public:
  explicit TReponsesAffichageProgramme(TApplicationClientServeur& application) : Application(application) {}

  TNetBase* BaseAffichee() const;
  // The application's consultation mode, or a base open read-only.
  bool Consultation() const;
  bool PolicesAgrandies() const;
  // The base's feature of that key, as the application gives the features.
  bool Fonctionnalite(std::string_view cle) const;
  std::uint32_t ElementsSelectionnes(std::uint8_t genreAffichage) const;
  bool RessourceElement(std::uint8_t genreAffichage, std::uint32_t element, std::uint8_t& genre,
                        std::uint32_t& numero) const;
  // The current display refreshed (its option 1), without the list.
  static void RafraichirAffichageCourant();
  // The translated text of the key over the work.
  static void SousPatience(const std::string& cle, const std::function<void()>& travail);

 protected:
  TApplicationClientServeur& Application;
};

class TContexteContraintesClassesProgramme final : public IContexteContraintesClasses, TReponsesAffichageProgramme {
 public:
  using TReponsesAffichageProgramme::TReponsesAffichageProgramme;

  std::uint32_t NombreElementsSelectionnes(std::uint8_t genreAffichage) override;
  bool RessourceElementAffichage(std::uint8_t genreAffichage, std::uint32_t element, std::uint8_t& genre,
                                 std::uint32_t& numero) override;
  TNetBase* Base() override { return BaseAffichee(); }
  bool ModeConsultation() override { return Consultation(); }
  bool GrandesPolices() override { return PolicesAgrandies(); }
  bool GestionCodeMatiere() override { return Fonctionnalite("GestionCodeMatiere"); }
  void ActualiserAffichageCourant() override { RafraichirAffichageCourant(); }
  void ExecuterAvecPatience(const std::function<void()>& travail) override;
};

class TContexteGroupesDeRessourceProgramme final : public IContexteGroupesDeRessource, TReponsesAffichageProgramme {
 public:
  using TReponsesAffichageProgramme::TReponsesAffichageProgramme;

  std::uint32_t NombreElementsSelectionnes(std::uint8_t genreAffichage) override;
  bool RessourceElementAffichage(std::uint8_t genreAffichage, std::uint32_t element, std::uint8_t& genre,
                                 std::uint32_t& numero) override;
  TNetBase* Base() override { return BaseAffichee(); }
  // The current display's genre.
  std::uint8_t GenreListe() override;
  // The main window's period of the displayed weeks.
  std::uint32_t PeriodeChoisie() override;
  bool ManipGroupes() override { return Fonctionnalite("ManipGroupes"); }
  bool GestionCodeMatiere() override { return Fonctionnalite("GestionCodeMatiere"); }
  bool ModeConsultation() override { return Consultation(); }
  // The first flag of the base's students setting.
  bool GestionEleves() override;
  // The main window has no school-life switch: it is off.
  bool VieScolaire() override { return false; }
  // The lists show class parts in their plain format.
  std::int32_t FormatNomPartie() override { return 0; }
  TFicheAffEleves* CreerAffichageEleves() override;
  void ExecuterAvecPatience(const std::string& texte, const std::function<void()>& travail) override;
};

class TContexteCoursRessourceProgramme final : public IContexteCoursRessource, TReponsesAffichageProgramme {
 public:
  using TReponsesAffichageProgramme::TReponsesAffichageProgramme;

  std::uint32_t NombreElementsSelectionnes(std::uint8_t genreAffichage) override;
  bool RessourceElementAffichage(std::uint8_t genreAffichage, std::uint32_t element, std::uint8_t& genre,
                                 std::uint32_t& numero) override;
  TNetBase* Base() override { return BaseAffichee(); }
  std::uint8_t GenreAffichage() override;
  // The class lists show their parts.
  bool ClassesDeployees() override;
  // The depths, kept for the program's life; a change marks the base modified.
  TNiveauxCoursDeRessource& Niveaux() override { return NiveauxArbre; }
  // The base marked modified.
  void SignalerModification() override;
  // The main window's period of the displayed weeks.
  std::uint32_t PeriodeActive() override;
  bool Modalites() override { return Fonctionnalite("GestionModalite"); }
  bool TotauxAnnuels() override { return Fonctionnalite("CumulSurPeriode"); }
  void ActualiserAffichages() override;
  void ActualiserAffichageCourant() override { RafraichirAffichageCourant(); }
  void ExecuterAvecPatience(const std::string& cle, const std::function<void()>& travail) override {
    SousPatience(cle, travail);
  }
  void ActualiserListeCours() override;

 private:
  TNiveauxCoursDeRessource NiveauxArbre;
};

// The window class names of the work groups' tables.
inline constexpr const char* ClasseFicheAffContrainteClasse = "TFicheAffContrainteClasse";
inline constexpr const char* ClasseFicheGroupesDeRessource = "TFicheGroupesDeRessource";
inline constexpr const char* ClasseFicheAffCoursRessource = "TFicheAffCoursRessource";

// Registers the builders of the three windows over the state and answers given; taken out again
// by RetirerFenetresContextesProgramme.
void EnregistrerFenetresContextesProgramme(TEtatContraintesClasses& contraintes,
                                           TContexteContraintesClassesProgramme& contexteContraintes,
                                           TContexteGroupesDeRessourceProgramme& groupes,
                                           TContexteCoursRessourceProgramme& cours);
void RetirerFenetresContextesProgramme();

}  // namespace brevanor
