#pragma once
// The timetable balance display: the tree of planned and held hours of the models'
// TInfosAffichageBilanZOK, its level buttons and its totals row, by subject, class or teacher
// following the display it is opened from.
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "app/windows/GroupesDeTravailZOK.h"
#include "daily/windows/ListeAbsencesAbonne.h"
#include "daily/windows/models/BilanZOKModele.h"
#include "ui/kit/displays/Composition.h"

class QPushButton;

namespace brevanor {

class TFrameChoixDates;
class TObjetDomaine;

class TFicheAffBilanZOK;

class TVueBilanZOK : public QWidget {
 public:
  TVueBilanZOK(TFicheAffBilanZOK& fiche, QWidget* parent);
  static constexpr int HauteurLigne = 19;
  // Row 0 the headers, rows 1 to n the rows shown, n + 1 the totals; column by its position.
  QRect RectangleCellule(int ligne, int position) const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  TFicheAffBilanZOK& Fiche;
};

class TFicheAffBilanZOK : public TFormAffichageZOK, public IAffichageParDates {
 public:
  explicit TFicheAffBilanZOK(TNetBase* base, QWidget* parent = nullptr);
  ~TFicheAffBilanZOK() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  QWidget* ControlePrincipal() override { return Panneau; }
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;
  void DatesModifiees() override;

  TInfosAffichageBilanZOK& Bilan() { return *Infos; }
  const IInfosAffichageBilanZOK& ModeleImpression() const { return *Impression; }
  // The mode (0 by subject, 1 by class, 2 by teacher); by default from the current display.
  std::function<std::uint8_t()> ModeCourant;
  // The base manages class levels, read at each entry (by default the running program's base
  // feature "GestionNiveauClasse"): the level rows and column then show.
  std::function<bool()> NiveauxGeres;
  void ChoisirNiveau(std::uint32_t niveau);
  void Cliquer(std::uint32_t rang);
  // The columns shown, by their position: ("ColMatiere"...) names.
  std::vector<const char*> Colonnes() const;

  QWidget* Panneau = nullptr;
  TFrameChoixDates* ChoixDates = nullptr;
  TVueBilanZOK* Vue = nullptr;
  // The weeks of the span, under the date chooser; a user's choice of weeks sets the span to
  // them (one run, Monday of the first to Sunday of the last).
  TObjetDomaine* BandeSemaines = nullptr;
  void ChoisirSemaines(const TypeDomaineHebdomadaire& choix);
  // Listens to the week-by-week timetable while the display is entered: a row of the balance
  // sums courses of several resources, so a burst of changes computes it again once.
  TAbonneListeQuotidienne& Abonne() { return *Abonnement; }
  std::vector<QPushButton*> BoutonsNiveau;

 private:
  void Disposer();
  void MontrerPeriode();
  void MontrerSemaines();
  double PremierJour() const;
  std::unique_ptr<TInfosAffichageBilanZOK> Infos;
  bool Remplissage = false;
  std::unique_ptr<TAbonneListeQuotidienne> Abonnement;
  std::unique_ptr<TBilanZOKPourImpression> Impression;
  // Each mode's span and shown level, kept between visits.
  std::array<double, 3> Debuts{}, Fins{};
  std::array<std::uint32_t, 3> Niveaux{};
};

// The display's class ("TFicheAffBilanZOK") over the base the source gives, and the print's
// access to its balance; their removal.
void EnregistrerFicheAffBilanZOK(std::function<TNetBase*()> base);
void RetirerFicheAffBilanZOK();

}  // namespace brevanor
