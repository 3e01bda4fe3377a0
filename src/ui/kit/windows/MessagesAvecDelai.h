#pragma once
// Message boxes that close by themselves: the delay held by TBVCustomDelai on a kit timer, the
// four box classes with options that carry one, and the entry that shows such a box.
#include <QPointer>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/kit/windows/MessagesOptions.h"

namespace brevanor {

class TMinuterie;

// What a box with a delay offers (plain interface, found with dynamic_cast).
class IDelai {
 public:
  virtual ~IDelai() = default;
  // The delay in milliseconds; 0 without one.
  virtual int Delai() const = 0;
  virtual void SetDelai(int millisecondes) = 0;
  // Closes the box with the result OK.
  virtual void Expirer() = 0;
};

// The delay of one dialog (not owned) on a kit timer of its own (none at first).
class TBVCustomDelai {
 public:
  explicit TBVCustomDelai(TBVCustomBoiteDeDialogue* dialogue);
  ~TBVCustomDelai();
  TBVCustomDelai(const TBVCustomDelai&) = delete;
  TBVCustomDelai& operator=(const TBVCustomDelai&) = delete;

  // The timer's interval, 0 without timer.
  int Delai() const;
  // Above 0: the timer (made when missing) stops, takes the interval and starts again, firing
  // Expirer; 0 or less: the timer is freed. Nothing happens without a dialog.
  void SetDelai(int millisecondes);
  // With a dialog: its modal result becomes OK and, when it is shown modally, it closes.
  void Expirer();
  TBVCustomBoiteDeDialogue* Dialogue() const { return Boite; }

 private:
  QPointer<TBVCustomBoiteDeDialogue> Boite;
  std::unique_ptr<TMinuterie> Minuterie;
};

// What the four box classes share: their delay, made in their creation step before the box's
// own step and freed before the box; IDelai forwards to it.
class TAvecDelai : public IDelai {
 public:
  int Delai() const override;
  void SetDelai(int millisecondes) override;
  void Expirer() override;
  TBVCustomDelai* CustomDelai() const { return FDelai.get(); }

 protected:
  void CreerDelai(TBVCustomBoiteDeDialogue* boite) { FDelai = std::make_unique<TBVCustomDelai>(boite); }

 private:
  std::unique_ptr<TBVCustomDelai> FDelai;
};

class TBVSkinBoiteDeDialogueNCheckBoxAvecDelai : public TBVSkinBoiteDeDialogueNCheckBox, public TAvecDelai {
 public:
  using TBVSkinBoiteDeDialogueNCheckBox::TBVSkinBoiteDeDialogueNCheckBox;
  void InitialiserNCheckBox(TBVBDBoutons boutons, TBVbsSkinData* skin, const QString& titre) override;
  static TBVSkinBoiteDeDialogueNCheckBoxAvecDelai* Creer(QWidget* owner, TBVbsSkinData* skin = nullptr,
                                                         TBVBDBoutons boutons = 0, const QString& titre = {});
};

class TBVConfirmationNCheckBoxAvecDelai : public TBVConfirmationNCheckBox, public TAvecDelai {
 public:
  using TBVConfirmationNCheckBox::TBVConfirmationNCheckBox;
  void InitialiserNCheckBox(TBVBDBoutons boutons, TBVbsSkinData* skin) override;
  static TBVConfirmationNCheckBoxAvecDelai* Creer(QWidget* owner, TBVbsSkinData* skin = nullptr,
                                                  TBVBDBoutons boutons = BoutonBD(BVBYes) | BoutonBD(BVBNo));
};

class TBVInformationNCheckBoxAvecDelai : public TBVInformationNCheckBox, public TAvecDelai {
 public:
  using TBVInformationNCheckBox::TBVInformationNCheckBox;
  void InitialiserNCheckBox(TBVbsSkinData* skin) override;
  static TBVInformationNCheckBoxAvecDelai* Creer(QWidget* owner, TBVbsSkinData* skin = nullptr);
};

class TBVMrFicheNCheckBoxAvecDelai : public TBVMrFicheNCheckBox, public TAvecDelai {
 public:
  using TBVMrFicheNCheckBox::TBVMrFicheNCheckBox;
  void InitialiserNCheckBox(const QString& titre, TBVbsSkinData* skin) override;
  static TBVMrFicheNCheckBoxAvecDelai* Creer(QWidget* owner, const QString& titre = {},
                                             TBVbsSkinData* skin = nullptr);
};

// Shows the box of the kind with the application's skin (0 and 3 an information, 1 a
// confirmation with the buttons, 4 a record card titled with the title, any other kind the
// general dialog with the title and the buttons), its title in the content for kinds 0, 1 and
// 3, and its text; a delay above 0 closes it by itself with OK, 0 leaves it to the user. The
// box is shown modally and freed; the answer is the modal result (1 when the delay closed it).
int AfficherMessageAvecDelai(const std::string& texte, const std::string& titre, int delai, std::uint8_t genre,
                             std::uint8_t boutons);

}  // namespace brevanor
