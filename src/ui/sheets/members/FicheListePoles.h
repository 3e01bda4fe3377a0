#pragma once
// The disciplinary poles list: the poles of the base with their label and coordinator, two
// fixed columns; the selected pole becomes the current pole the pole planning reads; a pole is
// created on the creation row, renamed in its label cell, given its coordinator in its
// coordinator cell and deleted with the delete key. Its rules are models/ListePoles.h.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "ui/kit/displays/FichesListes.h"
#include "ui/sheets/members/models/ListePoles.h"

namespace brevanor {

class TBVSkinPanel;
class TBVSkinPanelTitre;
class TBVLabel;
class TBVSkinListe;
class TNetBase;

// What the list asks of the program; unset: none.
struct TServicesListePoles {
  // The teachers' choice beside the rectangle on the rows given (the coordinator ticked):
  // the teacher ticked first, none when nothing is ticked; nullopt when it was cancelled.
  std::function<std::optional<std::optional<std::uint32_t>>(const std::vector<TLigneChoixCoordinateur>& lignes,
                                                            const TRect& pres)>
      ChoisirCoordinateur;
};
TServicesListePoles& ServicesListePoles();

class TFicheListePoleDisciplinaire : public TCustomFicheListe {
 public:
  // The base and the poles outlive the window (not owned).
  TFicheListePoleDisciplinaire(TNetBase* base, IPolesListe& poles, QWidget* parent = nullptr);
  ~TFicheListePoleDisciplinaire() override;

  TBVSkinListe* Liste() override { return ListePoleDisciplinaire; }
  void Installer(QWidget* hote, std::uint16_t options) override;
  void InitialiserColonnes(std::uint8_t) override { DefinirColonnes(); }
  void Placer(const TInfosDisposition& disposition, TRect& rectangle) override;
  void Actualiser(std::uint8_t option) override;
  void Detacher() override;

  void DefinirColonnes();
  void Disposer();
  // The list's handlers.
  void Selection();
  void Suppression();
  void TrierColonnes();
  bool RequeteEdition() const;
  QString InfoFantome() const;
  void EditerLibelle(int ligne, bool& continuer, int& toucheSortie);
  void EditerCoordinateur(int ligne, bool& continuer);

  const TContenuListePoles& Contenu() const { return ContenuListePoles; }
  // The data row (from 1) of a grid row; 0 for a fixed row.
  int RangDeLigne(int ligne) const;

  TBVSkinPanel* PanelFenetrePoleDisciplinaire;
  TBVSkinPanelTitre* PanelTitrePoleDisciplinaire;
  TBVSkinPanel* PanelListePoleDisciplinaire;
  TBVSkinListe* ListePoleDisciplinaire;
  TBVLabel* LibelleExtraction;

 private:
  bool Consultation() const;
  void Peindre(int colonne, int ligne, TRect& rect);
  void PeindreTitre(int colonne, int ligne, TRect& rect);

  TNetBase* Base;
  IPolesListe& Poles;
  TContenuListePoles ContenuListePoles;
};

// The list's class with the displays ("TFicheListePoleDisciplinaire"), over the base the
// source gives at each build (none: the build raises); and its removal.
void EnregistrerFicheListePoles(std::function<TNetBase*()> base);
void RetirerFicheListePoles();

}  // namespace brevanor
