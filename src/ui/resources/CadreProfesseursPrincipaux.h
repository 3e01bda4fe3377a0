#pragma once
// The choice of a class's main teachers: the frame of the check box "within the teaching team"
// on top of the selection window, whose ticks are the frame's two chosen teachers
// (models/ProfesseursPrincipaux.h), and the questions of a nomination put through the kit's
// boxes (the check-box and two-option confirmations, the plain messages).
#include <cstdint>
#include <string>
#include <vector>

#include "ui/kit/windows/SelecDeco.h"
#include "ui/resources/models/ProfesseursPrincipaux.h"

namespace brevanor {

class TBVSkinCheckBox;

// The questions and reports of the main-teacher choice on the kit's message boxes.
class TQuestionsProfPrincipalKit : public IQuestionsProfPrincipal {
 public:
  TReponseProfPrincipal Poser(const TMessageProfPrincipal& m) override;
};

class TFrameDecoChoixPPPourClasse : public TBVDecoSelec {
 public:
  static constexpr int Largeur = 220, HauteurCadre = 27;
  TFrameDecoChoixPPPourClasse(TContexteProfPrincipal& contexte, std::uint32_t classe);
  std::string NomClasse() const override { return "TFrameDecoChoixPPPourClasse"; }
  bool Valider(TBVSelec* s, const std::vector<int>& selection) override;
  // Remplir: the offered teachers, the selection remapped when the reason is not 0.
  bool Actualiser(TBVSelec* s, std::vector<int>& selection, int raison, int& nombre) override;
  void Initialiser(TBVSelec* s) override;
  // Check painter: the model's ticks.
  int EtatParDefaut(TBVSelec* s, int item) override;
  // SurClicElement: the window's tick of a click is handed to the model, then the list repainted.
  void SelectionModifiee(TBVSelec* s, const std::vector<int>& selection) override;
  void CheckBoxEquipeClick();
  QString TexteItem(int colonne, int item) const;

  TContexteProfPrincipal& Contexte;
  TChoixProfsPrincipaux Modele;
  TBVSkinCheckBox* BVSkinCheckBoxEquipe = nullptr;
};

// ChoisirProfPrincipal: the choice window of the class's main teachers, run modally; refused
// on a base open for consultation before any window opens. True when validated.
bool ChoisirProfPrincipal(TContexteProfPrincipal& contexte, std::uint32_t classe);

}  // namespace brevanor
