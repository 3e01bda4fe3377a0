#pragma once
// The course state frame: the content of the small dialog in which the user un-places,
// locks or unlocks the current course of a course list. It offers only the changes the
// course's state allows and hands back one action code, which the course list applies to
// its selection.
#include <array>
#include <cstdint>

namespace brevanor {

class TNetBase;

class TModeleCadreEtatCours {
 public:
  // The four buttons, by tag.
  enum : int { RadioDepositionner = 0, RadioVerrouilleTP = 1, RadioVerrouillerMP = 2, RadioDeverrouiller = 3 };
  static constexpr int NombreRadios = 4;
  // The action codes handed back.
  enum : std::int32_t {
    ActionDepositionner = 0,
    ActionVerrouillerMP = 1,
    ActionVerrouillerTP = 2,
    ActionDeverrouillerTP = 3,
    ActionDeverrouillerMP = 6,
    ActionDeverrouillerTPDepositionner = 9,
    ActionDeverrouillerMPDepositionner = 10,
  };
  // The frame's size, the buttons' captions (control name, text key) and pictures.
  static constexpr int Largeur = 215, Hauteur = 101;
  struct TLegende {
    const char* Controle;
    const char* Cle;
  };
  static constexpr std::array<TLegende, NombreRadios> Legendes{{
      {"RadioDepositionner", "CadreEtatCoursDepositionner"},
      {"RadioVerrouilleTP", "CadreEtatCoursVerrouillerTP"},
      {"RadioVerrouillerMP", "CadreEtatCoursVerrouillerMP"},
      {"RadioDeverrouiller", "CadreEtatCoursDeverouiller"},
  }};
  struct TImage {
    const char* Controle;
    const char* Nom;
    int Radio;
  };
  static constexpr std::array<TImage, 5> Images{{
      {"ImageNonPlace", "EtatNonPlace", RadioDepositionner},
      {"ImageVTP", "VerrouVert", RadioVerrouilleTP},
      {"ImageVMP", "VerrouRouge", RadioVerrouillerMP},
      {"ImageDV", "VerrouVertBarre", RadioDeverrouiller},
      {"ImageDR", "VerrouRougeBarre", RadioDeverrouiller},
  }};
  static constexpr const char* CleTitre = "WinAffCoursTitreEditionEtatCours";
  static constexpr int TailleImage = 18;

  // The course's Etat (4 when it does not exist) and the action of the checked button.
  std::uint8_t EtatCours = 4;
  std::int32_t Action = ActionDepositionner;
  std::array<bool, NombreRadios> Actives{true, true, true, true};
  int Cochee = -1;  // the checked button; -1: none
  // The hosting dialog's validation button.
  bool ValidationActive = true;

  // Sets the buttons for a course (existing or not) in its state; un-placing is allowed when
  // the course can be changed in the active period. In consultation the frame changes nothing.
  void Initialiser(bool existe, std::uint8_t etat, bool nonModifiableSurPeriodeActive, bool consultation);
  // The same for course N of the base (its Etat, whether its weeks of the active period are
  // all closed).
  void InitialiserCours(TNetBase* base, std::uint32_t cours, bool consultation);
  // A click on a button, by tag (an inactive button does nothing).
  void RadioClick(int tag);
  // Checks a button as a user click would.
  void Cocher(int tag);
};

}  // namespace brevanor
