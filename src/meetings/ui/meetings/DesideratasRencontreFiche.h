#pragma once
// The meetings' wishes display ("DESI" of the teachers' and guardians' tabs, and through the
// guardian pages of the students' tabs): the current session's meetings of the selected
// people with both wishes, the displayed side's wish set cell by cell or for many meetings at
// once from the quick-entry row, each change one transaction (models/SouhaitsRencontre.h,
// models/DesideratasRencontre.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "meetings/ui/meetings/models/DesideratasRencontre.h"
#include "meetings/ui/meetings/models/LignesRencontres.h"
#include "meetings/ui/meetings/OngletsResponsable.h"
#include "ui/kit/displays/Composition.h"

namespace brevanor {

class TBVLabel;
class TBVSkinListe;
class TBVbsSkinButton;
class TEditionRencontres;
class TNetBase;
class TPanneauGrilleRencontre;
struct IServicesRencontres;

class TFicheAffDesideratasRencontre : public TFormAffichageZOK, public IFicheAffRencontre {
 public:
  TFicheAffDesideratasRencontre(TNetBase* base, IServicesRencontres* services = nullptr, QWidget* parent = nullptr);
  ~TFicheAffDesideratasRencontre() override;
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;
  QWidget* ControlePrincipal() override;

  const TDispositionSouhaitsRencontre& Disposition() const { return DispositionCourante; }
  const TLignesRencontres& Lignes() const { return LignesSouhaits; }
  std::vector<std::string> Colonnes() const;
  // The list's first row of meetings (after the title and the quick-entry rows).
  int PremiereLigne() const;
  // A click on a cell of a named column: a wish level column sets the row's wish, the
  // quick-entry row runs the quick entry.
  void CliquerCellule(const std::string& colonne, int ligne);
  // The scope of a quick entry on selected rows: 2 the selected meetings, 1 every listed one, 0
  // none (the two-choice question).
  std::function<std::uint8_t(const std::string& question, const std::string& premier, const std::string& second)>
      ChoisirPortee;
  // The in-place editor of a row's length (the number's text given and answered): true when
  // validated.
  std::function<bool(int ligne, QString& texte)> EditerDuree;
  std::string TexteTitre() const { return Titre; }
  // Every row's meeting made the selection, every row selected.
  void ToutSelectionner() override;

  TPanneauGrilleRencontre* Panneau;
  TBVLabel* LabelTitre;
  TBVLabel* LabelMessage;
  TBVSkinListe* ListeDesiderata;
  // The main teachers of the student's class, above the list on the students' tabs.
  TBVLabel* LabelProfPrincipal;
  // "Créer une nouvelle rencontre" for the people shown, under the list.
  TBVbsSkinButton* BtnAjouterRencontre;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void DefinirColonnes();
  void Remplir();
  void Disposer();
  std::vector<std::uint32_t> Ressources() const;
  std::string TexteSansSelection() const;
  void PeindreCellule(const std::string& colonne, int ligne, TRect& rect);
  void PeindreTitre(const std::string& colonne, int ligne, TRect& rect);
  std::vector<std::uint32_t> RencontresSelectionnees() const;
  void LignesChoisies();
  TNetBase* Base;
  IServicesRencontres* Services;
  std::unique_ptr<IServicesRencontres> ServicesKit;
  std::unique_ptr<TEditionRencontres> Edition;
  TLignesRencontres LignesSouhaits;
  TDispositionSouhaitsRencontre DispositionCourante;
  std::uint8_t GenreAffichage = 0;
  int Taille = 4;
  bool Entre = false;
  std::string Titre;
  int ColonneCliquee = 0;
};

// "DESI" of the students' tabs: the wishes of the student's guardians, a page each.
class TFicheAffichageOngletDesideratasResponsable : public TFicheOngletsResponsable {
 public:
  explicit TFicheAffichageOngletDesideratasResponsable(TNetBase* base, IServicesRencontres* services = nullptr,
                                                       QWidget* parent = nullptr);
};

// The sort column of each layout (the teachers', the families'), kept for the program's run;
// empty: the rows' own order.
std::string& ColonneTriSouhaits(bool professeur);

void EnregistrerFichesDesideratasRencontre(std::function<TNetBase*()> base);
void RetirerFichesDesideratasRencontre();

}  // namespace brevanor
