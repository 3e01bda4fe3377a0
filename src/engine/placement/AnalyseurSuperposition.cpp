#include "engine/placement/AnalyseurSuperposition.h"

#include <algorithm>

#include "engine/OccupationRessources.h"
#include "model/Cours.h"
#include "model/EmploiDuTempsParSemaine.h"
#include "engine/placement/ContexteMoteur.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {
bool superpositionPlace(std::uint8_t etat) { return etat >= EC_Impose && etat <= EC_Pose; }
bool superpositionSubstitut(std::uint8_t statut) { return statut >= SC_Remplacement && statut <= SC_Permanence; }
}  // namespace

TAnalyseurSuperposition::TAnalyseurSuperposition(ISourceCours& source, TNetBase* base,
                                                 const TParametresGrilleMoteur& parametres, std::uint8_t options)
    : Source(source), Base(base), Parametres(parametres), Options(options), NonPlace(TCours::NonPlace(base)) {}

TMotSemaines TAnalyseurSuperposition::SemainesDePeriode(std::uint8_t periode) const {
  return Parametres.Frequences[periode == PS_SemaineA ? 1 : (periode == PS_SemaineB ? 2 : 0)];
}

bool TAnalyseurSuperposition::EstFilsDe(const TypeCours& m, std::uint32_t pere) const {
  return pere != 0 && m.Parente == PC_CoursFils && m.CoursPere == pere;
}

TypeGenes TAnalyseurSuperposition::Analyser(std::uint32_t cours, const TypeOccupation& occupation,
                                            TypeGenes masqueArret) {
  Collisions.clear();
  CoursModifies.clear();
  Resultat = 0;
  Arret = masqueArret;
  const TMotSemaines semaines = MotDe(occupation.Domaine) & SemainesDePeriode(occupation.Periode);
  const std::uint32_t pas = std::max<std::uint32_t>(1, Parametres.Dimensions.PlacesParJour);
  const std::uint64_t fin = std::uint64_t{occupation.Place} + occupation.Duree;
  if (fin > Parametres.Dimensions.NombrePlaces ||
      (occupation.Duree != 0 && occupation.Place / pas != (fin - 1) / pas)) {
    Resultat = GS_FinDeJour;
    if ((masqueArret & GS_FinDeJour) != 0) return Resultat;
  }
  TypeCours c;
  if (!TCours::Lire(Base, cours, c)) return Resultat;
  StatutAnalyse = c.StatutCours;
  if (c.Parente == PC_CoursPere) {
    AnalyserFils(cours, occupation.Place, occupation.Periode, semaines);
  } else if (c.Parente == PC_CoursFils && (Options & 1) != 0 && c.CoursPere != CoursPereIgnore) {
    TypeCours pere;
    if (!TCours::Lire(Base, c.CoursPere, pere) || occupation.Place < c.Place) return Resultat | GS_FinDeJour;
    std::uint8_t periode = occupation.Periode;
    TMotSemaines w = semaines;
    if (pere.Periode == PS_SemaineAB) {
      periode = PS_SemaineAB;
      w = MotDe(SemainesDansPeriodes(Base, DomaineDe(w), pere.Calendrier));
    }
    AnalyserFils(c.CoursPere, occupation.Place - c.Place, periode, w);
  } else {
    CoursPereAnalyse = 0;
    PlacePere = NonPlace;
    AnalyserCours(cours, occupation.Place, occupation.Duree, semaines);
  }
  return Resultat;
}

void TAnalyseurSuperposition::AnalyserFils(std::uint32_t pere, std::uint32_t place, std::uint8_t periode,
                                           TMotSemaines semaines) {
  CoursPereAnalyse = pere;
  PlacePere = place;
  for (std::uint32_t fils : TCours::GetCoursFils(Base, pere)) {
    TypeCours f;
    if (!TCours::Lire(Base, fils, f)) continue;
    const std::uint8_t p = periode == PS_SemaineAB ? f.Periode : periode;
    AnalyserCours(fils, place + f.Place, f.Duree, semaines & SemainesDePeriode(p));
    if ((Resultat & Arret) != 0) return;
  }
}

void TAnalyseurSuperposition::AnalyserCours(std::uint32_t cours, std::uint32_t place, std::uint32_t duree,
                                            TMotSemaines semaines) {
  TCoursMoteur c;
  Source.LireCours(cours, c);
  Cours = cours;
  Place = place;
  Duree = duree;
  Domaine = semaines;
  DomaineNouveau = semaines & ~c.DomaineCours;
  if (semaines == 0 || duree == 0) return;
  (void)ParcourirCousinsDuCours(Source, cours, semaines, Options, false,
                                [this](const TCousin& cousin) { return NoterCollision(cousin); });
}

bool TAnalyseurSuperposition::NoterCollision(const TCousin& cousin) {
  TypeCours m;
  if (!TCours::Lire(Base, cousin.Cours, m) || m.Parente == PC_CoursPere || cousin.Cours == CoursIgnore) return false;
  std::uint32_t p = 0;
  bool famille = false;
  if (EstFilsDe(m, CoursPereAnalyse)) {
    p = m.Place + PlacePere;
    famille = true;
  } else if (m.CoursPere == Cours) {
    p = Place;
    famille = true;
  } else if (superpositionPlace(m.Etat) || !EstFilsDe(m, CoursPereIgnore)) {
    if (!superpositionPlace(m.Etat)) return false;
    if (EstFilsDe(m, CoursPereIgnore) && !superpositionPlace(TCours::GetEtat(Base, CoursPereIgnore))) return false;
    p = TCours::GetPlaceDe(Base, m);
  } else {
    p = m.Place;
    famille = true;
  }
  if (std::uint64_t{p} >= std::uint64_t{Place} + Duree || std::uint64_t{Place} >= std::uint64_t{p} + m.Duree)
    return false;
  TMotSemaines w = cousin.Semaines & Domaine;
  if (superpositionSubstitut(StatutAnalyse) && m.StatutCours == SC_EnseignementNormal && Base->Contexte() != nullptr) {
    const TMotSemaines modifiees =
        w & MotDe(TEmploiDuTempsParSemaine::Instance(*Base->Contexte(), Base->GetNumero()).DomaineModifieCours(cousin.Cours));
    w &= ~modifiees;
    if (modifiees != 0) {
      auto it = std::find_if(CoursModifies.begin(), CoursModifies.end(),
                             [&](const auto& e) { return e.first == cousin.Cours; });
      if (it == CoursModifies.end())
        CoursModifies.emplace_back(cousin.Cours, DomaineDe(modifiees));
      else
        it->second = it->second | DomaineDe(modifiees);
    }
    if (w == 0) return false;
  }
  w &= famille ? MotDe(m.DomainePotentiel) : MotDe(m.DomaineCours);
  if (m.Periode <= PS_SemaineB) w &= SemainesDePeriode(m.Periode);
  if (w == 0) return false;
  bool compte = true;
  if (cousin.Genre == GenreMoteurProfesseur) {
    compte = cousin.Ressource != 0;
  } else if (cousin.Genre == GenreMoteurSalle) {
    compte = Source.NombreSimultane(GenreMoteurSalle, cousin.Ressource) <= 1;
    if (compte) {
      // Only a room the analysed course itself has on those weeks.
      const TMotSemaines voulues = (w & DomaineNouveau) != 0 ? MotAnnee : w;
      compte = false;
      for (std::uint32_t numero : Source.RelationsDuCours(Cours)) {
        TRelationMoteur r;
        if (Source.LireRelation(numero, r) && r.Genre == GenreMoteurSalle && r.Ressource == cousin.Ressource &&
            (r.Domaine & voulues) != 0) {
          compte = true;
          break;
        }
      }
    }
  }
  if ((!famille || EstFilsDe(m, CoursPereIgnore)) && compte) NoterCoursEnCollision(cousin.Cours, m, w);
  return (Resultat & Arret) != 0;
}

void TAnalyseurSuperposition::NoterCoursEnCollision(std::uint32_t numero, const TypeCours& m,
                                                    TMotSemaines semaines) {
  if (EstFilsDe(m, CoursPereAnalyse) || EstFilsDe(m, Cours) || numero == Cours) return;
  const auto it = std::lower_bound(Collisions.begin(), Collisions.end(), numero);
  if (it == Collisions.end() || *it != numero) Collisions.insert(it, numero);
  Resultat |= GS_Collision;
  if (m.Etat == EC_Impose) Resultat |= GS_Impose;
  if (m.Etat == EC_ToujoursPose) Resultat |= GS_ToujoursPose;
  const TMotSemaines clotures = MotDe(TCours::SemainesCloturees(Base, m));
  if ((semaines & clotures) != 0 || (m.Fractionnable == 0 && (MotDe(m.DomaineCours) & clotures) != 0))
    Resultat |= GS_Calendrier;
  if (ResteInvalide(m, semaines)) Resultat |= GS_HorsPotentiel;
  if (superpositionSubstitut(m.StatutCours)) {
    Resultat |= GS_Substitut;
  } else if (m.StatutCours == SC_EnseignementNormal) {
    if (superpositionPlace(m.Etat)) Resultat |= GS_PlaceNormalement;
    if (EstFilsDe(m, CoursPereIgnore)) Resultat |= GS_Fils;
  }
}

bool TAnalyseurSuperposition::ResteInvalide(const TypeCours& m, TMotSemaines semaines) {
  // The father placed every week whose fortnight children would keep weeks of one fortnight
  // only, opposite to one of them.
  TypeCours pere;
  if (m.Parente == PC_CoursFils) {
    if (!TCours::Lire(Base, m.CoursPere, pere)) return false;
  } else {
    return false;
  }
  if (pere.Periode != PS_SemaineAB || !superpositionPlace(pere.Etat)) return false;
  const TMotSemaines reste = MotDe(pere.DomainePotentiel) & ~semaines & MotAnnee;
  if (reste == 0) return false;
  for (std::uint32_t fils : TCours::GetCoursFils(Base, m.CoursPere)) {
    TypeCours f;
    if (!TCours::Lire(Base, fils, f) || f.Periode > PS_SemaineB) continue;
    if ((reste & SemainesDePeriode(f.Periode)) == 0) return true;
  }
  return false;
}

}  // namespace brevanor
