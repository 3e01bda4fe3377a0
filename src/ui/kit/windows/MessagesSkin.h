#pragma once
// Skinned frames, the message boxes (information, confirmation, internal message, record card)
// with their queue, the general skinned dialog, and the skinned message procedure that the
// application installs in CrochetAfficherMessage.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "ui/kit/windows/Dialogues.h"

namespace brevanor {

// A content frame that follows the skin's colour.
class TBVSkinFrame : public TBVFrame, public TSkinnableParLien {
 public:
  explicit TBVSkinFrame(QWidget* parent = nullptr);
  ~TBVSkinFrame() override;
  // The second phase: the design, the name cleared, the skin given, then OnLoaded and OnCreate.
  void Initialiser(TBVbsSkinData* skin = nullptr);
  void AppliquerSkin(TBVbsSkinData* donnees);

  std::function<void()> OnCreate, OnDestroy, OnLoaded, OnShowingChanged;
  std::function<void(TBVbsSkinData*)> OnPostInitSkinData;

  TColor Color = clBtnFace;

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  bool Chargee = false;
};

template <class T>
T* CreerCadreSkin(QWidget* parent, TBVbsSkinData* skin = nullptr) {
  auto cadre = std::make_unique<T>(parent);
  cadre->Initialiser(skin);
  return cadre.release();
}

class TBVCustomMessage;
// The queue of message boxes waiting for the one shown to close, kept in the kit context.
class TFileBoitesMessages {
 public:
  int Affichees = 0;  // message boxes being shown
  std::deque<std::unique_ptr<TBVCustomMessage>> Boites;
};
TFileBoitesMessages& FileBoitesMessages();

class TBVCustomMessage : public TBVCustomBoiteDeDialogue {
 public:
  using TBVCustomBoiteDeDialogue::TBVCustomBoiteDeDialogue;
  bool EnAttente = false;

  // Initialiser, the show handler, the message look, the picture, the size.
  void CreerMessage(TBVBDBoutons boutons, const QString& titre, TClasseCadre cadre, TBVbsSkinData* skin);
  virtual void ConstruireMessage();
  virtual void ChargerImage() {}
  virtual void PreparerAffichage();
  virtual void ChoisirBoutonParDefaut();
  void SurChangementSkin(TBVbsSkinData* donnees);
  // Shown at once, modally; once no message box shows any more, the queued boxes follow.
  int Executer() override;
};

// Shows the box, or queues it when it waits (EnAttente) and another message box shows, or when
// asked not to show it now while one shows: the queue then owns it and shows it once the
// last box shown closes. Answers the pressed button's code, 0 for a queued box.
int ExecuterMessage(std::unique_ptr<TBVCustomMessage> boite, bool afficherMaintenant = true);

class TBVMessagesInformations : public TBVCustomMessage {
 public:
  using TBVCustomMessage::TBVCustomMessage;
  void CreerInformation(const QString& titre, TClasseCadre cadre, TBVbsSkinData* skin);
  void ChoisirBoutonParDefaut() override;
};

class TBVCustomInformation : public TBVMessagesInformations {
 public:
  using TBVMessagesInformations::TBVMessagesInformations;
  void ConstruireMessage() override;
  void ChargerImage() override;
};
class TBVInformation : public TBVCustomInformation {
 public:
  using TBVCustomInformation::TBVCustomInformation;
  static TBVInformation* Creer(QWidget* owner, TBVbsSkinData* skin = nullptr, TClasseCadre cadre = nullptr);
};

class TBVcustomConfirmation : public TBVCustomMessage {
 public:
  using TBVCustomMessage::TBVCustomMessage;
  void ConstruireMessage() override;
  void ChargerImage() override;
};
class TBVConfirmation : public TBVcustomConfirmation {
 public:
  using TBVcustomConfirmation::TBVcustomConfirmation;
  static TBVConfirmation* Creer(QWidget* owner, TBVbsSkinData* skin = nullptr, TClasseCadre cadre = nullptr,
                                TBVBDBoutons boutons = BoutonBD(BVBYes) | BoutonBD(BVBNo));
};

class TBVcustomInterne : public TBVCustomMessage {
 public:
  using TBVCustomMessage::TBVCustomMessage;
  void ConstruireMessage() override;
};
class TBVInterne : public TBVcustomInterne {
 public:
  using TBVcustomInterne::TBVcustomInterne;
  static TBVInterne* Creer(QWidget* owner, TBVbsSkinData* skin = nullptr, TClasseCadre cadre = nullptr,
                           TBVBDBoutons boutons = BoutonBD(BVBYes) | BoutonBD(BVBNo));
};

class TBVCustomMrFiche : public TBVMessagesInformations {
 public:
  using TBVMessagesInformations::TBVMessagesInformations;
  void ConstruireMessage() override;
  void ChargerImage() override;
};
class TBVMrFiche : public TBVCustomMrFiche {
 public:
  using TBVCustomMrFiche::TBVCustomMrFiche;
  static TBVMrFiche* Creer(QWidget* owner, const QString& titre = {}, TClasseCadre cadre = nullptr,
                           TBVbsSkinData* skin = nullptr);
};

// The general skinned dialog: a skinned dialog title, colours from the skin.
class TBVCustomSkinBoiteDeDialogue : public TBVBoiteDeDialogueGenerale {
 public:
  using TBVBoiteDeDialogueGenerale::TBVBoiteDeDialogueGenerale;
  static TBVCustomSkinBoiteDeDialogue* Creer(QWidget* owner, TBVbsSkinData* skin, TClasseCadre cadre,
                                             const QString& titre, TBVBDBoutons boutons);
  TBVCustomPanelTitre* CreerPanneauTitre() override;
  void Construire(TBVBDBoutons boutons, const QString& caption, TClasseCadre cadre, const QImage* image,
                  TBVbsSkinData* skin) override;
  void SurChangementSkin(TBVbsSkinData* donnees);
  void SetActif(bool actif);

 protected:
  void changeEvent(QEvent* e) override;
};
class TBVSkinBoiteDeDialogue : public TBVCustomSkinBoiteDeDialogue {
 public:
  using TBVCustomSkinBoiteDeDialogue::TBVCustomSkinBoiteDeDialogue;
};

// The skinned message procedure (parameters 7 to 9 ignored).
int AfficherMessageSkin(bool demander, const std::string& texte, const std::string& titre, std::uint8_t genre,
                        std::uint8_t boutons, QWidget* controle, int, int, int, bool afficherMaintenant);
// The dialog buttons of the message button bits (OK as "Valider" for exactly OK + Cancel,
// else as "Fermer").
TBVBDBoutons BoutonsDialogueDuMessage(std::uint8_t boutons);
// The titles of the message boxes: the kind's word, " - " and the application's name.
QString TitreInformation();
QString TitreConfirmation();
QString TitreInterne();

}  // namespace brevanor
