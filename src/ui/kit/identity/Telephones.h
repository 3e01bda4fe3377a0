#pragma once
// The telephone block of the identity sheets: a panel for one number (entry form with its SMS
// box, display form with its SMS button) and the panel for the three numbers of a person that
// owns a TTelephones and builds one number panel per genre, in an entry and a display form.
// The panels never read or write the base: the owning sheet reads Telephones, listens to the
// change events and writes the records.
#include <QFont>
#include <QImage>
#include <QString>
#include <array>
#include <functional>

#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/models/Telephones.h"

namespace brevanor {

class TBVLabel;
class TBVbsSkinMaskEdit;
class TBVSkinCheckBox;
class TBVFlatBoutonImage;
class TBVSkinPanel;

// The edit mask of the numbers ("!99 99 99 99 99 99;0;-", translatable).
QString MasqueTelephoneDefaut();

// --- One number ---------------------------------------------------------------------------

class TBVSkinPanelTelephone : public TBVCustomSkinPanel {
 public:
  explicit TBVSkinPanelTelephone(QWidget* parent = nullptr);

  QString Masque() const { return MasqueTexte; }
  void SetMasque(const QString& m);
  QString Libelle() const { return TexteLibelle; }
  void SetLibelle(const QString& l);
  // The number as stored, without the mask's literals.
  QString Numero() const { return NumeroStocke; }
  void SetNumero(const QString& n);
  bool AvecSMS() const { return SMSOffert; }
  void SetAvecSMS(bool v);
  // On: the panel takes the height (and width) its controls need at each layout.
  bool AutoSize() const { return TailleAuto; }
  void SetAutoSize(bool v);
  int Tag = 0;  // the genre, in the three-number panels

 protected:
  // Built by each form's constructor; Detruire frees the child controls.
  virtual void Construire() = 0;
  virtual void Detruire() = 0;
  virtual void MettreAJourSMS() {}
  virtual void Positionner() = 0;
  virtual void AppliquerMasque() = 0;
  virtual void AppliquerNumero() = 0;
  // The panel's font in regular (or bold) style.
  QFont PoliceLibelle(bool gras) const;
  bool TailleAuto = false;

 private:
  QString MasqueTexte, TexteLibelle, NumeroStocke;
  bool SMSOffert = false;
};

class TBVSkinPanelTelephoneEdition : public TBVSkinPanelTelephone {
 public:
  explicit TBVSkinPanelTelephoneEdition(QWidget* parent = nullptr);

  QString LibelleSMS() const { return TexteSMS; }
  void SetLibelleSMS(const QString& l);
  bool SMSCoche() const { return Coche; }
  void SetSMSCoche(bool v);
  // Set when the user changed the number or the SMS box.
  bool Modifie() const { return EstModifie; }
  // Enables the SMS box; disabling also unchecks it.
  void ActiverSMS(bool active);
  // The focus to the edit when it shows, else to the SMS box when it shows.
  void DonnerFocus();
  // Commits the typed number as on leaving the edit.
  void ValiderNumero();

  TBVbsSkinMaskEdit* Saisie() const { return Edit; }
  TBVSkinCheckBox* CaseSMS() const { return Case; }
  TBVLabel* Etiquette() const { return LabelLibelle; }

  std::function<void(QWidget* Sender)> SurNumeroModifie, SurSMSModifie, SurValidation;

 protected:
  void Construire() override;
  void Detruire() override;
  void Positionner() override;
  void AppliquerMasque() override;
  void AppliquerNumero() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void CaseCliquee();
  TBVLabel* LabelLibelle = nullptr;
  TBVbsSkinMaskEdit* Edit = nullptr;
  TBVSkinCheckBox* Case = nullptr;
  QString TexteSMS;
  bool Coche = false, EstModifie = false, ClicSouris = false;
};

class TBVSkinPanelTelephoneVisualisation : public TBVSkinPanelTelephone {
 public:
  explicit TBVSkinPanelTelephoneVisualisation(QWidget* parent = nullptr);

  QString HintSMS() const { return TexteHintSMS; }
  void SetHintSMS(const QString& h);
  const QImage& GraphiqueSMS() const { return Graphique; }
  void SetGraphiqueSMS(const QImage& g);
  int CurseurEdition() const { return Curseur; }
  void SetCurseurEdition(int c);
  // The number as shown: through Masque when it is not empty, as stored otherwise.
  QString NumeroAffiche() const;

  TBVLabel* Etiquette() const { return LabelLibelle; }
  TBVLabel* EtiquetteNumero() const { return LabelNumero; }
  TBVFlatBoutonImage* BoutonSMS() const { return Bouton; }
  TBVSkinPanel* Espaceur() const { return Espace; }

  std::function<void(QWidget* Sender)> SurEdition, SurSMSClic;

 protected:
  void Construire() override;
  void Detruire() override;
  void MettreAJourSMS() override;
  void Positionner() override;
  void AppliquerMasque() override;
  void AppliquerNumero() override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void AppliquerActivation();
  TBVLabel* LabelLibelle = nullptr;
  TBVLabel* LabelNumero = nullptr;
  TBVFlatBoutonImage* Bouton = nullptr;
  TBVSkinPanel* Espace = nullptr;
  QString TexteHintSMS;
  QImage Graphique;
  int Curseur = 1;
};

// --- The three numbers --------------------------------------------------------------------

class TBVSkinPanelTelephones : public TBVCustomSkinPanel {
 public:
  explicit TBVSkinPanelTelephones(QWidget* parent = nullptr);

  // The numbers; writing takes the given record's numbers and SMS choice.
  TTelephones& Telephones() { return Numeros; }
  const TTelephones& Telephones() const { return Numeros; }
  void SetTelephones(const TTelephones& t);
  QString Fixe() const { return QString::fromStdString(Numeros.Fixe()); }
  QString Portable() const { return QString::fromStdString(Numeros.Portable()); }
  QString Bureau() const { return QString::fromStdString(Numeros.Bureau()); }
  bool AccepteSMS() const { return Numeros.AccepteSMS(); }
  void SetFixe(const QString& v) { Numeros.SetFixe(v.toStdString()); }
  void SetPortable(const QString& v) { Numeros.SetPortable(v.toStdString()); }
  void SetBureau(const QString& v) { Numeros.SetBureau(v.toStdString()); }
  void SetAccepteSMS(bool v) { Numeros.SetAccepteSMS(v); }

  TypeGenresTelephones GenreTelephones() const { return Genres; }
  void SetGenreTelephones(TypeGenresTelephones g);
  QString MaskEdit() const { return Masque; }
  void SetMaskEdit(const QString& m);
  bool GestionSMS() const { return SMS; }
  void SetGestionSMS(bool v);
  // On: the panel takes the size its content needs at each layout.
  bool AutoSize() const { return TailleAuto; }
  void SetAutoSize(bool v);

  // The number panel of that genre (nil when there is none).
  TBVSkinPanelTelephone* PanneauDuGenre(TypeGenreTelephone g) const { return Panneaux[g]; }
  TBVLabel* Etiquette() const { return Libelle; }
  TBVSkinPanel* Espaceur() const { return Espace; }

 protected:
  virtual void TelephonesModifies() = 0;
  virtual void Construire() = 0;
  virtual void AppliquerNumeros();
  virtual void AppliquerVisibilite();
  // Places the spacer, the label and the shown number panels; answers the size needed.
  identite::TTaille Positionner();
  void LibererPanneaux();
  std::array<TBVSkinPanelTelephone*, 3> Panneaux{};
  TBVLabel* Libelle = nullptr;
  TBVSkinPanel* Espace = nullptr;
  TTelephones Numeros;

 private:
  TypeGenresTelephones Genres = TousLesGenresTelephones;
  QString Masque;
  bool SMS = true, TailleAuto = false;
};

class TBVSkinPanelTelephonesEdition : public TBVSkinPanelTelephones {
 public:
  explicit TBVSkinPanelTelephonesEdition(QWidget* parent = nullptr);
  // Any number panel has its Modifie set.
  bool Modifie() const;
  TBVSkinPanelTelephoneEdition* PanneauEdition(TypeGenreTelephone g) const;

  TProcedureTelephoneDuGenreChanged TelephoneDuGenreChanged;
  TProcedureSMSChanged SMSChanged;

 protected:
  void TelephonesModifies() override;
  void Construire() override;
  void AppliquerNumeros() override;

 private:
  void NumeroModifie(TBVSkinPanelTelephoneEdition* p);
  void Validation(TBVSkinPanelTelephoneEdition* p);
};

class TBVSkinPanelTelephonesVisualisation : public TBVSkinPanelTelephones {
 public:
  explicit TBVSkinPanelTelephonesVisualisation(QWidget* parent = nullptr);

  const QImage& GraphiqueSMS() const { return Graphique; }
  void SetGraphiqueSMS(const QImage& g);
  QString HintSMS() const { return TexteHintSMS; }
  void SetHintSMS(const QString& h);
  int CurseurEdition() const { return Curseur; }
  void SetCurseurEdition(int c);
  QString HintEdition() const { return TexteHintEdition; }
  void SetHintEdition(const QString& h);
  // What the panel needs: the "Aucun téléphone renseigné" label's size when there is no
  // number to show, else the bottom of the last shown number and the largest right edge.
  int HauteurNecessaire();
  int LargeurNecessaire();
  TBVSkinPanelTelephoneVisualisation* PanneauVisualisation(TypeGenreTelephone g) const;

  std::function<void(QWidget* Sender)> SurEdition, SurSMSClic;

 protected:
  void TelephonesModifies() override;
  void Construire() override;
  void AppliquerNumeros() override;
  void AppliquerVisibilite() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void AppliquerHintEdition(QWidget* w) const;
  QImage Graphique;
  QString TexteHintSMS, TexteHintEdition;
  int Curseur = 1;
};

}  // namespace brevanor
