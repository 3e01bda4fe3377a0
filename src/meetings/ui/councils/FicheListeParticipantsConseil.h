#pragma once
// The council participant lists: the list part of the councils work group's tabs "PROF",
// "PERSONNEL", "ELEVE" and "RESP". From top to bottom the session chooser (the participants of a
// session or all of them), the title and the participants with their occupation and TOP over
// the current session. Selecting rows makes them the selection of the list's genre for the
// displays beside it; the delete key removes the selection after the questions of its contents.
// The rows and their rules are models/ContenuParticipantsConseil.h.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "meetings/ui/councils/models/ContenuParticipantsConseil.h"
#include "meetings/ui/councils/ContenuParticipantsConseilImp.h"
#include "meetings/ui/councils/models/ListeSessionsConseil.h"
#include "ui/kit/displays/FichesListes.h"
#include "ui/resources/models/ModificationsListes.h"

namespace brevanor {

class TBVSkinPanel;
class TBVSkinPanelTitre;
class TBVSkinListe;
class TFicheChoixSessionConseil;
class TNetBase;

// One kind of participant list: its class name, selection genre, contents, columns and texts.
struct TGenreListeParticipants {
  const char* Classe;
  std::uint8_t GenreSelection;
  std::function<std::unique_ptr<TypeInfosAffichageListeParticipantsConseil>(TNetBase*)> Contenu;
  std::vector<TColonneListeConseils> Colonnes;
  const char* CleTitre;
  const char* CleChoixSession;
  const char* CleChoixTous;
  // The creation row's captions in all mode and in session mode (nil: no creation by typing).
  const char* CleCreation = nullptr;
  const char* CleMessageCreation = nullptr;
  // The same captions for a list too narrow for the long ones.
  const char* CleCreationCourt = nullptr;
  const char* CleMessageCreationCourt = nullptr;
};
// The civilities offered to a participant, under the lists' own captions.
TChoixListe ChoixCivilitesParticipants(TContexteModificationsListes& k);

// The four kinds: teachers, staff, student delegates, guardians.
const std::vector<TGenreListeParticipants>& GenresListesParticipants();

class TFicheListeParticipantsConseil : public TCustomFicheListe {
 public:
  // The base outlives the window (not owned); the services are the kit's unless given.
  TFicheListeParticipantsConseil(TNetBase* base, const TGenreListeParticipants& genre,
                                 IServicesSessionsConseil* services = nullptr, QWidget* parent = nullptr);
  ~TFicheListeParticipantsConseil() override;

  TBVSkinListe* Liste() override { return ListeParticipants; }
  void Installer(QWidget* hote, std::uint16_t options) override;
  void InitialiserColonnes(std::uint8_t) override { DefinirColonnes(); }
  void Placer(const TInfosDisposition& disposition, TRect& rectangle) override;
  void Actualiser(std::uint8_t option) override;
  void Detacher() override;
  void LireSelection(TypeTableauIndices& elements) override;
  void AppliquerSelection(const TypeTableauIndices& elements) override;
  int TousLesElements(TypeTableauIndices& elements) override;

  void DefinirColonnes();
  void Disposer();
  // The contents' row shown on a list row (0: a fixed row or none).
  std::uint32_t RangeeDeLigne(int ligne) const;
  // The selection element of a row (a staff row packs its kind); nothing when it does not pack.
  std::optional<std::uint32_t> ElementDeRangee(std::uint32_t rangee) const;
  TypeInfosAffichageListeParticipantsConseil& Contenu() { return *Contenus; }
  // The rows and selection as the participant prints read them.
  IParticipantsConseilImp& Imprimables() { return *Impression; }
  // The staff list's contents (nil for the other kinds).
  TInfosListePersonnelsConseil* Personnels();
  // The creation row's entry: an other participant of that name (refused in session mode, with
  // its message); the kind switch of a row. True when done.
  bool CreerPersonnel(const std::string& nom);
  // The guardians' creation row: a council guardian of that name and first name (refused in
  // session mode, with its message). True when done.
  bool CreerResponsable(const std::string& nom, const std::string& prenom);
  // Participants are typed on the creation row: the staff, and the guardians while students are
  // not managed and every guardian of the base is a council one.
  bool CreationParSaisie() const;
  // A listed guardian's name (or first names) changed while students are not managed, his
  // civility and council flag kept; refused with its message. True when done.
  bool ModifierResponsable(std::uint32_t rangee, bool prenom, const std::string& texte);
  // A listed guardian's civility chosen (ChoisirCivilite) while students are not managed, his
  // names and council flag kept; refused with its message. True when changed.
  bool ModifierCiviliteResponsable(std::uint32_t rangee, int ligne = 0);
  // The civility chosen for the cell of that line, given the current one (the kit's civilities
  // choice over the cell unless set); false when nothing was chosen.
  std::function<bool(int ligne, std::uint32_t& civilite)> ChoisirCivilite;
  bool ChangerGenrePersonnel(std::uint32_t rangee);
  // The delegates' list: its creation row creates a delegate of that name, first name and birth
  // date in the class (refused in session mode, with its message); a listed delegate's name,
  // first name, birth date or class changed while students are not managed, the class of a
  // convoked delegate refused with his class named. True when done.
  bool Delegues() const;
  bool CreerDelegue(const TConvoqueSaisi& saisie);
  bool ModifierDelegue(std::uint32_t rangee, TChampConvoque champ, const TConvoqueSaisi& valeur);
  // While students are managed, or some students are not delegates, the delegates' creation row
  // designates one of the students not delegates as a delegate (refused in session mode or
  // without students to choose, with its message). True when done.
  bool Designation() const;
  bool DesignerDelegue();
  // The guardians' creation row while they are designated: the guardians chosen (the entry of a
  // new one allowed while students are not managed) become council guardians by one order;
  // refused in session mode with its message, a refusal shown.
  bool DesignerResponsables();
  std::function<bool(bool creation, std::vector<std::uint32_t>& choisis)> ChoisirResponsables;
  // The student chosen among those given (the kit's choice list unless set); false when none.
  std::function<bool(const std::vector<std::uint32_t>& eleves, std::uint32_t& choisi)> ChoisirEleve;
  // The class chosen for a delegate (the kit's class choice unless set); false when none.
  std::function<bool(std::uint32_t& classe)> ChoisirClasse;
  TFicheChoixSessionConseil& Choix() { return *ChoixSession; }
  // The delete key and the menu: the selection removed after its contents' questions.
  void Supprimer();
  // Every row selected, given to the displays as a selection change.
  void ToutSelectionner();
  // Where the list's selection goes (the kit's selection record of the genre unless set).
  std::function<void(std::uint8_t genre, const std::vector<std::uint32_t>& elements)> PublierSelection;
  // Whether the display the list drives is there (the kit's current display unless set).
  std::function<bool()> AffichagePresent;
  // The display beside the list refreshed for the new selection (the kit's unless set).
  std::function<void()> RafraichirAffichage;

  TBVSkinPanel* PanelFenetre;
  TFicheChoixSessionConseil* ChoixSession;
  TBVSkinPanelTitre* PanelTitre;
  TBVSkinListe* ListeParticipants;

 private:
  void SelectionChangee();
  void MiseAJourArrivee(std::uint64_t jeton);
  void PeindreCellule(const char* colonne, int ligne, std::uint8_t etat, TRect& rect);  // etat: the list's draw state
  void Editer(const char* colonne, int col, int ligne);
  void EditerDelegue(const char* colonne, int col, int ligne, bool rangeeCreation);
  // The list has a creation row (typed or designating), and its caption's key or text.
  bool LigneCreation() const;
  std::string LibelleCreation(bool court = false) const;

  TNetBase* Base;
  // A change done: the list refreshed; refused: a beep and its message.
  bool ConclureModification(bool fait, const std::string& message);
  const TGenreListeParticipants& Genre;
  std::unique_ptr<IServicesSessionsConseil> ServicesKit;
  IServicesSessionsConseil* Services;
  std::unique_ptr<TypeInfosAffichageListeParticipantsConseil> Contenus;
  std::unique_ptr<TParticipantsConseilImpListe> Impression;
  std::vector<std::uint32_t> Ordre;
  TMiseAJourDifferee MiseAJour;
  bool Heberge = false;
  // The panel while it lives (a host destroyed first takes it with it).
  QPointer<QWidget> PanelVivant;
};

// The four list classes with the displays, over the base the source gives at each build; the
// staff sheets' services over the council kinds; the participant prints' source (the list last
// hosted, while it is); and their removal.
void EnregistrerFichesListesParticipantsConseil(std::function<TNetBase*()> base);
void InstallerFichesParticipantsConseil();
void RetirerFichesParticipantsConseil();
// The main menu's participant commands on the list hosted in a participants tab and on the
// participants' unavailability display shown: remove the selection, select every row, retrieve
// the unavailabilities from the timetable. False when there is none.
bool SupprimerSelectionParticipantsHebergee();
bool ToutSelectionnerParticipantsHebergee();
bool RecupererIndisponibilitesParticipantsAffichees();

}  // namespace brevanor
