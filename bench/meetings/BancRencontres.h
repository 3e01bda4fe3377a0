#pragma once
// The meetings of a seeded school for the scheduler's benchmark: the school of the engine's
// tests with students, two guardians each (some met separately) and one meeting session whose
// meetings the session refresh makes; then, per case, the session's length, the meetings'
// length, the teachers' pause and the compaction set, every meeting waiting again, and the
// first N extracted. Three ways to place them (the scheduler; every meeting re-evaluated after
// each placement; the first free start in urgency order) and the placements as CSV.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "meetings/parentmeetings/CalculateurRencontres.h"
#include "model/meetings/Rencontres.h"
#include "model/meetings/SessionsRencontre.h"
#include "model/orders/TableGenre.h"
#include "model/settings/Reglages.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::banc {

struct TCasRencontres {
  std::uint32_t Rencontres = 500;
  std::int32_t DureeSession = 120, DureeRencontre = 10, Pause = 0;
  bool Compacter = false;
};

class TEcoleRencontres {
 public:
  // A school of 20 classes and 300 courses (4 classes and 40 courses when small) with that many
  // students per class.
  TEcoleRencontres(const std::filesystem::path& fichier, std::uint32_t graine, std::uint32_t elevesParClasse,
                   bool petite = false) {
    Base = essai::OuvrirBaseProduitEssai(Contexte, fichier);
    essai::TDescriptionEcole d = petite ? essai::DescriptionEcoleSimple(40, 4, 8, 4, 4)
                                        : essai::DescriptionEcoleSimple(300, 12, 40, 20, 30);
    d.Graine = graine;
    d.ElevesParClasse = elevesParClasse;
    d.PourcentRencontresSeparees = 10;
    d.SessionsRencontre = 1;
    d.DureeSession = 240;
    Construite = essai::ConstruireEcoleParOrdres(Base, d, Ecole);
    if (Construite) Session = Ecole.SessionsRencontre.front();
    Calculateur = CalculateurRencontres(Base);
  }
  ~TEcoleRencontres() { InstallerOrdonnanceurRencontres(Contexte, 0, nullptr); }

  std::vector<std::uint32_t> Rencontres() { return TRencontre::RencontresDeSession(Base, Session); }

  // The case set: the session's window and pause, the meetings' length, every meeting waiting,
  // the first N extracted, the counts cleared.
  void Preparer(const TCasRencontres& c) {
    TypeSessionRencontre s;
    (void)TSessionRencontre::LireArticle(Base, Session, s);
    s.Duree = c.DureeSession;
    s.DureeInterRencontresProfesseurs = s.DureeInterRencontresResponsables = c.Pause;
    (void)TypeQo::Modifier(TSessionRencontre::Table(Base)->Curseur(), Session, &s);
    if (TypeInfosBase* infos = InfosBases(Contexte, 0))
      infos->OptionsRencontres() = c.Compacter ? CompacterRencontresProfesseurs | CompacterRencontresResponsables : 0;
    std::uint32_t i = 0;
    TypeRencontre a;
    for (const std::uint32_t n : Rencontres()) {
      if (!TRencontre::LireArticle(Base, n, a)) continue;
      a.Etat = EtatRencontreNonPlacee;
      a.Place = a.MeilleurePlace = PlaceRencontreAucune;
      a.NonUrgence = 0;
      a.Duree = static_cast<std::uint32_t>(c.DureeRencontre);
      a.Extraite = i++ < c.Rencontres ? 1 : 0;
      (void)TypeQo::Modifier(TRencontre::Table(Base)->Curseur(), n, &a);
    }
    Calculateur->Compteurs = {};
  }

  std::uint32_t Placees() {
    std::uint32_t k = 0;
    TypeRencontre a;
    for (const std::uint32_t n : Rencontres())
      if (TRencontre::LireArticle(Base, n, a) && TRencontre::EstPlacee(a)) ++k;
    return k;
  }

  // Every waiting meeting re-evaluated after each placement, the most urgent placed at its best
  // start or failed; no displacement, no improvement.
  void PlacerSansMarques() {
    for (;;) {
      std::uint32_t choisie = 0;
      std::int32_t urgence = 0;
      TypeRencontre a;
      for (const std::uint32_t n : Rencontres()) {
        if (!TRencontre::LireArticle(Base, n, a) || a.Extraite == 0 || a.Etat != EtatRencontreNonPlacee ||
            TRencontre::RencontreNonVoulue(a))
          continue;
        (void)Calculateur->EvaluerRencontre(n);
        (void)TRencontre::LireArticle(Base, n, a);
        if (choisie == 0 || a.NonUrgence < urgence) choisie = n, urgence = a.NonUrgence;
      }
      if (choisie == 0) return;
      (void)Calculateur->EvaluerRencontre(choisie);
      (void)TRencontre::LireArticle(Base, choisie, a);
      if (a.MeilleurePlace >= PlaceRencontreAucune ||
          !Calculateur->ChangerEtatEtPlace(choisie, EtatRencontrePlacee, a.MeilleurePlace, nullptr, false))
        (void)Calculateur->ChangerEtatEtPlace(choisie, EtatRencontreEchec, PlaceRencontreAucune, nullptr, false);
    }
  }

  // Each waiting meeting, in the urgency order of one first evaluation, at its first free start.
  void PlacerPremiereLibre() {
    std::vector<std::pair<std::int32_t, std::uint32_t>> ordre;
    TypeRencontre a;
    for (const std::uint32_t n : Rencontres()) {
      if (!TRencontre::LireArticle(Base, n, a) || a.Extraite == 0 || TRencontre::RencontreNonVoulue(a)) continue;
      (void)Calculateur->EvaluerRencontre(n);
      (void)TRencontre::LireArticle(Base, n, a);
      ordre.emplace_back(a.NonUrgence, n);
    }
    std::ranges::sort(ordre);
    TypeSessionRencontre s;
    (void)TSessionRencontre::LireArticle(Base, Session, s);
    for (const auto& [u, n] : ordre) {
      (void)u;
      (void)Calculateur->EvaluerRencontre(n);
      (void)TRencontre::LireArticle(Base, n, a);
      std::uint32_t libre = PlaceRencontreAucune;
      for (std::int64_t p = s.DebutSession; p + a.Duree <= std::int64_t{s.DebutSession} + s.Duree && p + a.Duree <= 1440; ++p)
        if (Calculateur->Valeurs().EstLibre(1, static_cast<std::uint32_t>(p))) {
          libre = static_cast<std::uint32_t>(p);
          break;
        }
      if (libre == PlaceRencontreAucune ||
          !Calculateur->ChangerEtatEtPlace(n, EtatRencontrePlacee, libre, nullptr, false))
        (void)Calculateur->ChangerEtatEtPlace(n, EtatRencontreEchec, PlaceRencontreAucune, nullptr, false);
    }
  }

  // "rencontre;eleve;professeur;etat;debut" lines of the session's meetings, in index order.
  std::string Csv() {
    std::ostringstream f;
    f << "rencontre;eleve;professeur;etat;debut\n";
    TypeRencontre a;
    for (const std::uint32_t n : Rencontres())
      if (TRencontre::LireArticle(Base, n, a))
        f << n << ';' << a.PointeurEleve << ';' << a.PointeurProfesseur << ';' << static_cast<int>(a.Etat) << ';'
          << a.Place << '\n';
    return f.str();
  }

  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  bool Construite = false;
  std::uint32_t Session = 0;
  TCalculateurRencontres* Calculateur = nullptr;
};

}  // namespace brevanor::banc
