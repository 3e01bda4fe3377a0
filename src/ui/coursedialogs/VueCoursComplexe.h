#pragma once
// The view of one distributed complex course inside the complex courses dialog: the grid of its
// sessions (one column per teacher), the session buttons (empty one or all, duplicate, delete),
// the lock of the sessions, the visible teachers, the selected session's alternation and the
// two rows of print options. Its rules are the model's (models/VueCoursComplexe.h); every change
// is an order through the timetable facade, after which the view refreshes itself and tells its
// listener.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/coursedialogs/GrilleCoursComplexe.h"
#include "ui/coursedialogs/models/VueCoursComplexe.h"
#include "ui/kit/windows/MessagesSkin.h"

class QComboBox;
class QLabel;

namespace brevanor {

class TBVSkinCheckBox;
class TBVSkinRadioButton;
class TBVbsSkinButton;
class TContexteApplication;

// What the complex courses dialog and its view tell each other (a plain reference, never
// counted). emetteur: the widget that made the change.
struct ISuiviCoursComplexe {
  static constexpr std::string_view GUID = "{FC385004-9DEC-4064-9907-11C40E8EF85A}";
  virtual ~ISuiviCoursComplexe() = default;
  virtual void NotifierModification(QWidget* emetteur, bool rafraichir) = 0;
  virtual void NotifierSelectionSeance(QWidget* emetteur, std::uint32_t seance) = 0;
  virtual void Redessiner() = 0;
};

class TFrameVisuCoursComplexe : public TBVSkinFrame, public ISuiviCoursComplexe, public ISuiviGrilleCoursComplexe {
 public:
  TFrameVisuCoursComplexe(TContexteApplication& contexte, std::int32_t numeroBase, QWidget* parent = nullptr);
  ~TFrameVisuCoursComplexe() override;

  // Shows the course of the precisions (none: an empty grid); modification false makes the
  // view read-only.
  void Afficher(const TPrecisionsCoursComplexe* precisions, bool modificationAutorisee, ISuiviCoursComplexe* suivi);

  // ISuiviCoursComplexe
  void NotifierModification(QWidget* emetteur, bool rafraichir) override;
  void NotifierSelectionSeance(QWidget* emetteur, std::uint32_t seance) override;
  void Redessiner() override;
  // ISuiviGrilleCoursComplexe: the grid's notifications, with the grid as sender.
  void NotifierSelectionSeance(TGrilleCoursComplexe& grille, std::uint32_t seance) override;
  void NotifierModification(TGrilleCoursComplexe& grille, bool rafraichir) override;

  // The button handlers (tags: 1 all sessions, 2 the selected one).
  void ViderSeances(int tag);
  void Supprimer();
  void Dupliquer();
  void CliquerVerrou();
  void ChoisirProfesseursVisibles(int indice);

  std::uint32_t SeanceSelectionnee() const { return Seance; }
  std::uint8_t OptionsVider() const { return OptionsViderSeances; }
  const TEtatVerrouSeances& EtatVerrou() const { return Verrou; }

  // The hooks of the kit's boxes; scripted in tests. Confirmer: a Yes/No question, always
  // shown. ConfirmerVider: the box of the three clear options (bits as the options), true on
  // Yes. Message: an OK box.
  std::function<bool(const std::string& cle)> Confirmer;
  std::function<bool(std::uint8_t& options)> ConfirmerVider;
  std::function<void(const std::string& cle)> Message;

  TGrilleCoursComplexe* Grille = nullptr;
  QLabel *LabelCoursComplexe = nullptr, *LabelSeanceSelectionnee = nullptr, *LabelNombreProf = nullptr;
  QWidget *PanelGrille = nullptr, *PanelSeance = nullptr, *PanelBoutonCours = nullptr;
  QWidget *PanelImpressionProf = nullptr, *PanelImpressionZOKClasse = nullptr;
  QComboBox *ComboAlternance = nullptr, *ComboNombreProfsVisibles = nullptr;
  TBVbsSkinButton *BtnViderSeance = nullptr, *BtnViderToutesSeances = nullptr, *BtnDupliquer = nullptr,
                  *BtnSupprimer = nullptr;
  TBVSkinCheckBox *CBVerrouiller = nullptr, *CBImpressionMonoBloc = nullptr;
  // Teacher timetables by tag 1 classes, 2 parts, 3 groups; class timetables none, groups, parts.
  std::array<TBVSkinRadioButton*, 3> RBProfesseurs{}, RBClasses{};

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Disposer();
  TNetBase* BaseVue() const;
  void Rafraichir();
  bool EstSuivi(QWidget* emetteur) const;
  void ModificationInterne();
  void AfficherSeance();
  void AfficherImpressions();
  void ChoisirAlternance(int indice);
  void CliquerImpressionClasses(std::uint8_t valeur);
  bool Demander(const std::string& cle);
  void Signaler(const std::string& cle);
  TContexteApplication& Contexte;
  std::int32_t NumeroBase;
  ISuiviCoursComplexe* Suivi = nullptr;
  const TPrecisionsCoursComplexe* Precisions = nullptr;
  std::uint32_t Pere = 0, Seance = 0;
  bool Modification = true;
  bool EnAffichage = false;
  std::uint8_t OptionsViderSeances = ViderClassesParties;
  TEtatVerrouSeances Verrou;
  int ProfesseursVisibles = 0;
  TItemsAlternance Alternances;
};

}  // namespace brevanor
