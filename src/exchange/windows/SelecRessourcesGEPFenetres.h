#pragma once
// The selection windows in which the user picks the GEP record a base resource goes with: the
// kit's selection window over a GEP source, and the frame at its top whose check box limits
// the list to the records not yet in correspondence. Their rules without a widget are the
// sources of exchange/gep.
#include <cstdint>

#include "exchange/gep/ChoixCorrespondancesGEP.h"
#include "exchange/gep/SelecRessourcesGEP.h"
#include "ui/kit/windows/SaisiesStd.h"
#include "ui/kit/windows/SelecDeco.h"

namespace brevanor {

class TBVSkinCheckBox;

// The frame's check box: its state is kept between uses (unticked at the program's start).
class TFrameDecoCorrespondanceGEP : public TBVDecoSelec {
 public:
  static constexpr int Largeur = 260, HauteurCadre = 27;
  explicit TFrameDecoCorrespondanceGEP(gep::TSelecRessourcesGEP& source);
  ~TFrameDecoCorrespondanceGEP() override;
  std::string NomClasse() const override { return "TFrameDecoCorrespondanceGEP"; }

  bool Valider(TBVSelec* s, const std::vector<int>& selection) override;
  bool Actualiser(TBVSelec* s, std::vector<int>& selection, int raison, int& nombre) override;
  bool EstSelectionnable(TBVSelec* s, int item, int colonne) override;
  // The source's text of a cell, bold when the box is unticked and the record not yet linked.
  QString TexteCellule(int colonne, int item, QFont& police) const;
  void CBSansCorrespondanceClick();

  gep::TSelecRessourcesGEP& Source;
  TBVSkinCheckBox* CBSansCorrespondance = nullptr;
};

// A plain selection window over a GEP source: its texts, in the normal font.
class TBVSelecRessourceGEP : public TBVSelec {
 public:
  static constexpr const char* Classe = "TBVSelecRessourceGEP";
  using TBVSelec::TBVSelec;
  std::string NomClasse() const override { return Classe; }
  gep::TSelecRessourcesGEP* Source = nullptr;  // not owned

 protected:
  QString GetTexte(int colonne, int item, int& drapeaux, QFont& police, bool selectionne) override;
};

// Runs the window over the source, modally: the subjects without equivalent in a plain window,
// the other kinds with the frame's check box. choix: the first chosen item (0: "none"); true
// when validated.
bool ChoisirRessourceGEP(gep::TSelecRessourcesGEP& source, std::uint32_t& choix);
// The window the choosing procedures of exchange/gep call.
gep::TFenetreChoixGEP FenetreChoixGEP();

}  // namespace brevanor
