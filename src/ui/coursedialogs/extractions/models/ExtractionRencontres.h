#pragma once
// The extraction of the meetings of a session: the meeting sheet of chosen resources (five
// lists: subjects, teachers, students, guardians, rooms), the minute grid of the day whose
// painted minutes ask for meetings lying on them, the three number criteria (duration, the
// teacher's and the guardian's wish levels), and the extraction itself over the meetings of
// one session. The meeting records, the sessions and the marks belong to the meetings
// subsystem: what the extraction reads and writes of them is ISourceExtractionRencontres.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/coursedialogs/extractions/models/Extraction.h"

namespace brevanor {

class TNetBase;

// The minutes of a day and the bit of a painted minute ("Places").
inline constexpr std::uint32_t MinutesParJourRencontre = 1440;
inline constexpr std::uint32_t MarquePlacesRencontre = 1u << 29;
// The start of a meeting that has no place.
inline constexpr std::uint32_t RencontreNonPlacee = 1440;

// The lists of the meeting sheet.
enum : std::uint8_t {
  ListeRencontreMatieres = 0,
  ListeRencontreProfesseurs = 1,
  ListeRencontreEleves = 2,
  ListeRencontreResponsables = 3,
  ListeRencontreSalles = 4,
};
inline constexpr std::uint8_t NombreListesRencontre = 5;

// What the extraction reads of a meeting.
struct TRencontreExtraction {
  std::uint32_t Session = 0, Eleve = 0, Professeur = 0, Matiere = 0;
  std::uint32_t Debut = RencontreNonPlacee;  // minute of the day
  std::uint32_t Duree = 0;                   // minutes
  std::uint8_t Etat = 4;                     // 0 failed, 1 imposed, 2 always placed, 3 placed, 4 not placed (to 7)
  std::uint8_t VoeuResponsable = 0, VoeuProfesseur = 0;  // 0 optional, 1 wished, 2 indispensable, 3 none
  bool Extraite = false;
  std::vector<std::uint32_t> Responsables;  // the guardians convened
};

// What the extraction and its dialog read of a meeting session.
struct TSessionExtraction {
  std::uint32_t Debut = 0;  // minute of the day
  std::uint32_t Duree = 0;  // minutes
  // The meeting grids start at the whole hour before the session's start (display setting).
  bool GrilleALHeure = false;
};

// The meetings subsystem as the extraction sees it, and the resources the dialog offers.
class ISourceExtractionRencontres {
 public:
  virtual ~ISourceExtractionRencontres() = default;
  // The meetings in the order of the meetings table's first index.
  virtual std::vector<std::uint32_t> Rencontres() = 0;
  virtual bool LireRencontre(std::uint32_t rencontre, TRencontreExtraction& lue) = 0;
  // Writes the meeting's extraction mark.
  virtual void EcrireMarqueRencontre(std::uint32_t rencontre, bool marque) = 0;
  // The room given to the teacher in the session (0: none).
  virtual std::uint32_t SalleEnSession(std::uint32_t session, std::uint32_t professeur) = 0;
  virtual bool LireSession(std::uint32_t session, TSessionExtraction& lue) = 0;
  // The elements a list offers, in the order of their table's name index, and a row's text.
  virtual std::vector<std::uint32_t> ElementsOfferts(std::uint8_t liste) = 0;
  virtual std::string TexteElement(std::uint8_t liste, std::uint32_t element) = 0;
};

// The resources part of the source over an open base: all subjects but the empty one, all
// teachers but the first two records of the teachers table, all students, all guardians, all
// rooms but the empty one, each in its name order; the row texts (a subject's code and label
// when the base shows the codes, a student's class after the name). The meetings part is the
// meetings subsystem's.
class TSourceRessourcesRencontresBase : public ISourceExtractionRencontres {
 public:
  explicit TSourceRessourcesRencontresBase(TNetBase* base) : Base(base) {}
  std::vector<std::uint32_t> ElementsOfferts(std::uint8_t liste) override;
  std::string TexteElement(std::uint8_t liste, std::uint32_t element) override;

 protected:
  TNetBase* Base;
};

// The meeting sheet: five lists of chosen resources; each list shows an empty row first, then
// its resources (a resource stands once in its list).
class TypeFicheRencontre {
 public:
  void Preparer();
  void Liberer() { Preparer(); }
  bool Ajouter(std::uint8_t liste, std::uint32_t ressource);
  bool Enlever(std::uint8_t liste, std::uint32_t ressource);
  std::uint32_t Nombre(std::uint8_t liste) const;
  std::uint32_t Total() const;
  // The resource at 1-based position P of the list (after its empty row); 0 outside.
  std::uint32_t Ligne(std::uint8_t liste, std::uint32_t position) const;
  const std::vector<std::uint32_t>& Liste(std::uint8_t liste) const { return Listes[liste < NombreListesRencontre ? liste : 0]; }
  // Visits every resource row until the routine answers true (then true).
  template <class F>
  bool PourChaque(F&& routine) const {
    for (std::uint8_t l = 0; l < NombreListesRencontre; ++l)
      for (const std::uint32_t r : Listes[l])
        if (routine(l, r)) return true;
    return false;
  }

 private:
  std::array<std::vector<std::uint32_t>, NombreListesRencontre> Listes{};
};

// The criteria's names.
inline constexpr const char* CritereDuree = "Duree";
inline constexpr const char* CritereDesiderataProfesseur = "DesiderataProfesseur";
inline constexpr const char* CritereDesiderataResponsable = "DesiderataResponsable";

class TExtractionRencontre : public TExtraction {
 public:
  TExtractionRencontre(ISourceExtractionRencontres& source, std::uint32_t session);
  ~TExtractionRencontre() override { Fiche.Liberer(); }

  void ActiverDuree(bool actif) { ActiverCritere(CritereDuree, actif); }
  void SetDuree(std::int32_t minutes) { ValeurCritere(CritereDuree, minutes); }
  void ActiverDesiderataProfesseur(bool actif) { ActiverCritere(CritereDesiderataProfesseur, actif); }
  void SetDesiderataProfesseur(std::int32_t valeur) { ValeurCritere(CritereDesiderataProfesseur, valeur); }
  void ActiverDesiderataResponsable(bool actif) { ActiverCritere(CritereDesiderataResponsable, actif); }
  void SetDesiderataResponsable(std::int32_t valeur) { ValeurCritere(CritereDesiderataResponsable, valeur); }

  std::uint32_t Session() const { return NumeroSession; }
  TypeFicheRencontre Fiche;
  std::array<std::uint32_t, MinutesParJourRencontre> Grille{};
  void ViderGrille() { Grille.fill(0); }
  // The current meeting (while the extraction runs).
  const TRencontreExtraction& Courante() const { return Lue; }

  // A meeting that cannot carry the mark: one of its wish levels is 3, or both are 0.
  static bool PeutEtreMarquee(const TRencontreExtraction& r);

 protected:
  bool AllerAuPremier() override;
  bool AllerAuSuivant() override;
  bool EstExtrait() override { return Lue.Extraite; }
  bool EstCandidat() override { return LueValide && Lue.Session == NumeroSession; }
  void Marquer(bool marque) override;
  bool AvecPlacesPeintes() override;
  bool SatisfaitEtats(std::uint8_t etats) override;
  bool SatisfaitRessources(bool toutes) override;
  bool SatisfaitPlaces() override;

 private:
  bool Lire();
  bool LigneSatisfaite(std::uint8_t liste, std::uint32_t ressource);
  ISourceExtractionRencontres& Source;
  std::uint32_t NumeroSession;
  std::vector<std::uint32_t> Ordre;
  std::size_t Position = 0;
  std::uint32_t Numero = 0;
  TRencontreExtraction Lue;
  bool LueValide = false;
};

}  // namespace brevanor
