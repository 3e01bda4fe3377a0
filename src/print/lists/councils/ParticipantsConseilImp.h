#pragma once
// The council participants print, without its window: the people of the current council
// participants display (teachers, staff, students or guardians) as a list in the columns the
// user chose, sorted on the print's sort column for the time of the gathering only, or as one
// identity sheet per person, the presidents' and other participants' from their staff records.
// The display is read through IParticipantsConseilImp, which the councils subsystem gives.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "print/framework/ImprimableListe.h"
#include "print/lists/FicheRenseignementImp.h"
#include "ui/resources/models/ColonnesImprimees.h"

namespace brevanor {

// The kinds of a participants display's rows.
inline constexpr std::uint8_t ParticipantProfesseurImp = 0, ParticipantPresidentImp = 1, ParticipantEleveImp = 2,
                              ParticipantResponsableImp = 3, ParticipantAutreImp = 4;
// A rate that prints "XXX" in red, and the value of no rate.
inline constexpr std::int32_t TauxParticipantHorsBorne = 2147483647, TauxParticipantAucun = -2147483647;
// The display numbers of the four participants displays.
inline constexpr std::uint8_t AffichageParticipantsProfesseurs = 2, AffichageParticipantsEleves = 4,
                              AffichageParticipantsResponsables = 17, AffichageParticipantsPersonnels = 18;

// A row of the participants display, its texts formatted as the display shows them.
struct TParticipantConseilImp {
  std::uint8_t Genre = ParticipantProfesseurImp;
  std::uint32_t Ressource = 0;  // the teacher's, student's, guardian's, president's or participant's number
  std::string Civilite, Nom, Prenom, Fonction, Classe, ClassesPrincipales, Occupation;
  std::int32_t Taux = TauxParticipantAucun;
  double DateNaissance = 0;  // a student's; 0 none
};

// The information object of a participants display.
class IParticipantsConseilImp {
 public:
  virtual ~IParticipantsConseilImp() = default;
  virtual std::uint8_t GenreAffichage() const = 0;  // one of the four display numbers above
  // The rows' record numbers in display order, and the selected display positions (from 1) in
  // selection order.
  virtual std::vector<std::uint32_t> Lignes() const = 0;
  virtual std::vector<std::int32_t> PositionsSelectionnees() const = 0;
  virtual bool Lire(std::uint32_t ligne, TParticipantConseilImp& participant) const = 0;
  // The sort column (a participant column number) and the rows ranked again after it.
  virtual std::int32_t ColonneTri() const = 0;
  virtual void DefinirColonneTri(std::int32_t colonne) = 0;
  virtual void Reclasser() = 0;
  virtual bool CivilitesUtilisees() const = 0;
};

// Where the participants print finds the participants display shown: installed by the program
// with its council participant lists (empty, or nil: none shown).
using TSourceParticipantsConseilImp = std::function<IParticipantsConseilImp*()>;
TSourceParticipantsConseilImp& SourceParticipantsConseilImp();

// The print list of a participants display (0 for another display).
std::uint8_t ListeImpParticipants(std::uint8_t genreAffichage);
// The columns the catalogue offers on that display: the birth date and the class on the
// students', the principal classes on the teachers', the president mark on the staff's, the
// civility only when civilities are in use; the others as the catalogue has them.
void PreparerColonnesParticipants(ICatalogueColonnes& catalogue, std::uint8_t mode, std::uint8_t genreAffichage,
                                  bool civilites);
// The text of a participant's cell by column number (the president mark draws a picture: no
// text); the rate out of bound gives "XXX".
std::string TexteCelluleParticipant(const TParticipantConseilImp& p, std::int32_t colonne);

// The display's sort column given back and its rows ranked again when leaving, on every path.
class TPorteeTriParticipants {
 public:
  explicit TPorteeTriParticipants(IParticipantsConseilImp& infos) : Infos(infos), Colonne(infos.ColonneTri()) {}
  ~TPorteeTriParticipants();
  TPorteeTriParticipants(const TPorteeTriParticipants&) = delete;
  TPorteeTriParticipants& operator=(const TPorteeTriParticipants&) = delete;

 private:
  IParticipantsConseilImp& Infos;
  std::int32_t Colonne;
};

// The rows to print, in print order: choix 0 the selected rows in selection order, 1 every row
// in display order; for the list (colonneTri >= 0) the display ranked on that column first and
// the chosen rows taken in the new order (the caller holds a TPorteeTriParticipants).
std::vector<std::uint32_t> CollecterParticipants(IParticipantsConseilImp& infos, std::int32_t choix,
                                                 std::int32_t colonneTri);

// The column manager of the participants list: one sort level on a participant column, read
// from the organiser's first sort column (the name when it is none of the columns).
class TGestionnaireColonnesListeConseils : public TGestionnaireColonnes {
 public:
  TGestionnaireColonnesListeConseils(IServicesColonnesImprimees& services, ITransfertColonnes& transfert,
                                     std::uint8_t liste, std::uint8_t mode, IListeParametrable* listeImpression,
                                     std::int32_t colonneTri)
      : TGestionnaireColonnes(services, transfert, liste, mode, listeImpression), ColonneTri(colonneTri) {}
  std::int32_t ColonneTri;
  void InitialiserTri() override;

 protected:
  void ExecuterLireColonnesTri(std::uint8_t drapeaux) override;
};

// The participants as a list: a heading row of the catalogue's long titles on every page, the
// columns the organiser prints (the one reaching the width gets what is left, the later ones
// are not printed), one row per participant.
class TImprimableListeParticipants : public TImprimableListe {
  BV_CLASSE(TImprimableListeParticipants)

 public:
  TImprimableListeParticipants(TRapport& rapport, IListeParametrable& liste, ICatalogueColonnes& catalogue,
                               std::uint8_t mode, std::uint8_t listeImp)
      : TImprimableListe(rapport), Liste(liste), Catalogue(catalogue), Mode(mode), ListeImp(listeImp) {}
  IParticipantsConseilImp* Infos = nullptr;  // not owned; set with the rows before each run
  std::vector<std::uint32_t> Participants;
  std::function<const IImageImp*(std::string_view nom)> Image;

  void Commencer() override;
  void PreparerColonnes(TBlocImpression& bloc) override;
  bool DessinerElements(TBlocImpression& bloc) override;
  void AppliquerPolices() override;

 private:
  IListeParametrable& Liste;
  ICatalogueColonnes& Catalogue;
  std::uint8_t Mode, ListeImp;
};

// The participants' identity sheets: teachers, students and guardians get their own sheets,
// presidents and other participants (kind 6, by the display row) a sheet from their staff
// record.
class TImprimableFicheParticipants : public TImprimableFicheRenseignement {
  BV_CLASSE(TImprimableFicheParticipants)

 public:
  using TImprimableFicheRenseignement::TImprimableFicheRenseignement;
  // The people of the rows in order; rows of another kind left out.
  void Initialiser(IParticipantsConseilImp& infos, const std::vector<std::uint32_t>& participants);
  bool DessinerFiche(TBlocImpression& bloc, std::uint32_t numero, std::uint8_t genre) override;
  std::string GetTexteRessource(std::uint32_t numero, std::uint8_t genre, bool longue) override;

 private:
  IParticipantsConseilImp* Infos = nullptr;
};

}  // namespace brevanor
