/*
 * Shows message boxes that can close by themselves after a delay, as if OK had been pressed. Each
 * box class creates its delay object at the start of its initialisation and reaches it through
 * TAvecDelai; the delay object owns the timer and acts on the box when it fires.
 * AfficherMessageAvecDelai picks the class from the message kind, arms the delay, fills in the
 * texts, runs the box and translates its outcome into a message result.
 */
#include "ui/kit/windows/MessagesAvecDelai.h"

#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

// --- The delay -------------------------------------------------------------------------------

TBVCustomDelai::TBVCustomDelai(TBVCustomBoiteDeDialogue* dialogue) : Boite(dialogue) {}

TBVCustomDelai::~TBVCustomDelai() = default;

// The timer exists only while a delay is set, so 0 means that the box waits for the user.
int TBVCustomDelai::Delai() const { return Minuterie ? Minuterie->GetInterval() : 0; }

void TBVCustomDelai::SetDelai(int millisecondes) {
  if (!Boite) return;
  // Zero or a negative value removes the timer and with it any pending expiry.
  if (millisecondes <= 0) {
    Minuterie.reset();
    return;
  }
  if (!Minuterie) Minuterie = std::make_unique<TMinuterie>();
  // Stopped while interval and handler change, then started again. The handler captures this,
  // which holds because the timer belongs to this object.
  Minuterie->SetEnabled(false);
  Minuterie->SetInterval(millisecondes);
  Minuterie->OnTimer = [this] { Expirer(); };
  Minuterie->SetEnabled(true);
}

void TBVCustomDelai::Expirer() {
  if (!Boite) return;
  // The button is recorded before the close command, so the box already carries OK when its run
  // ends. A box not running modally only gets the button recorded and is not closed.
  Boite->BoutonPresse = BVBOK;
  if (Boite->EnExecutionModale()) Boite->CommandeSysteme(CommandeFermer);
}

// Until CreerDelai has run there is no delay object: the delay reads as 0, and setting or expiring
// it does nothing.
int TAvecDelai::Delai() const { return FDelai ? FDelai->Delai() : 0; }
void TAvecDelai::SetDelai(int millisecondes) {
  if (FDelai) FDelai->SetDelai(millisecondes);
}
void TAvecDelai::Expirer() {
  if (FDelai) FDelai->Expirer();
}

// --- The four box classes ----------------------------------------------------------------------

namespace {

// Construction and initialisation are separate steps; the unique_ptr frees the box if
// initialisation throws. On success the caller receives the bare pointer.
template <class T, class... A>
T* delaiCreerBoite(QWidget* owner, A&&... args) {
  auto b = std::make_unique<T>(owner);
  b->InitialiserNCheckBox(std::forward<A>(args)...);
  return b.release();
}

}  // namespace

void TBVSkinBoiteDeDialogueNCheckBoxAvecDelai::InitialiserNCheckBox(TBVBDBoutons boutons, TBVbsSkinData* skin,
                                                                    const QString& titre) {
  // Created first, so the delay object exists during the whole base initialisation. The base call
  // is qualified because the unqualified name would call this method again.
  CreerDelai(this);
  TBVSkinBoiteDeDialogueNCheckBox::InitialiserNCheckBox(boutons, skin, titre);
}
TBVSkinBoiteDeDialogueNCheckBoxAvecDelai* TBVSkinBoiteDeDialogueNCheckBoxAvecDelai::Creer(QWidget* owner,
                                                                                         TBVbsSkinData* skin,
                                                                                         TBVBDBoutons boutons,
                                                                                         const QString& titre) {
  return delaiCreerBoite<TBVSkinBoiteDeDialogueNCheckBoxAvecDelai>(owner, boutons, skin, titre);
}

void TBVConfirmationNCheckBoxAvecDelai::InitialiserNCheckBox(TBVBDBoutons boutons, TBVbsSkinData* skin) {
  CreerDelai(this);
  TBVConfirmationNCheckBox::InitialiserNCheckBox(boutons, skin);
}
TBVConfirmationNCheckBoxAvecDelai* TBVConfirmationNCheckBoxAvecDelai::Creer(QWidget* owner, TBVbsSkinData* skin,
                                                                           TBVBDBoutons boutons) {
  return delaiCreerBoite<TBVConfirmationNCheckBoxAvecDelai>(owner, boutons, skin);
}

// This class takes no button set, so the entry's set has no effect on kinds 0 and 3.
void TBVInformationNCheckBoxAvecDelai::InitialiserNCheckBox(TBVbsSkinData* skin) {
  CreerDelai(this);
  TBVInformationNCheckBox::InitialiserNCheckBox(skin);
}
TBVInformationNCheckBoxAvecDelai* TBVInformationNCheckBoxAvecDelai::Creer(QWidget* owner, TBVbsSkinData* skin) {
  return delaiCreerBoite<TBVInformationNCheckBoxAvecDelai>(owner, skin);
}

void TBVMrFicheNCheckBoxAvecDelai::InitialiserNCheckBox(const QString& titre, TBVbsSkinData* skin) {
  CreerDelai(this);
  TBVMrFicheNCheckBox::InitialiserNCheckBox(titre, skin);
}
TBVMrFicheNCheckBoxAvecDelai* TBVMrFicheNCheckBoxAvecDelai::Creer(QWidget* owner, const QString& titre,
                                                                 TBVbsSkinData* skin) {
  return delaiCreerBoite<TBVMrFicheNCheckBoxAvecDelai>(owner, titre, skin);
}

// --- The entry ---------------------------------------------------------------------------------

int AfficherMessageAvecDelai(const std::string& texte, const std::string& titre, int delai, std::uint8_t genre,
                             std::uint8_t boutons) {
  TBVbsSkinData* skin = nullptr;
  // Without a kit context or an application object the skin stays null and is passed on as such.
  if (ContexteKit() && EtatAffichages().Application) skin = EtatAffichages().Application->SkinPrincipale();
  const TBVBDBoutons ensemble = BoutonsDialogueDuMessage(boutons);
  const QString qtitre = QString::fromStdString(titre);
  std::unique_ptr<TBVCustomBoiteDeDialogue> boite;
  // Kinds 2 and 5 fall to the general box along with unknown ones. The boxes have no owner widget,
  // so the unique_ptr alone frees them.
  switch (genre) {
    case 0:
    case 3: boite.reset(TBVInformationNCheckBoxAvecDelai::Creer(nullptr, skin)); break;
    case 1: boite.reset(TBVConfirmationNCheckBoxAvecDelai::Creer(nullptr, skin, ensemble)); break;
    case 4: boite.reset(TBVMrFicheNCheckBoxAvecDelai::Creer(nullptr, qtitre, skin)); break;
    default: boite.reset(TBVSkinBoiteDeDialogueNCheckBoxAvecDelai::Creer(nullptr, skin, ensemble, qtitre));
  }
  // The countdown starts here, before the texts are set and the box is run. The cast by reference
  // throws if a class chosen above does not implement IDelai.
  if (delai != 0) dynamic_cast<IDelai&>(*boite).SetDelai(delai);
  INCheckBox& n = CommeNCheckBox(boite.get());
  // The other kinds already received their title through Creer.
  if (genre == 0 || genre == 1 || genre == 3) n.SetTitreMessage(qtitre);
  n.SetMessage(QString::fromStdString(texte).replace("\\crlf\\", "\n"));
  // The message boxes' own run keeps the count of boxes shown for the queue.
  const int code = boite->Executer();
  // The box must still exist here, since the result is worked out from it as well as from the code
  // of its run.
  return ResultatDuBouton(boite.get(), code);
}

}  // namespace brevanor
