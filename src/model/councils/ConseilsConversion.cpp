#include "model/councils/ConseilsConversion.h"

#include <initializer_list>
#include <string_view>

#include "core/objects/Classe.h"
#include "core/services/Qo.h"
#include "core/services/Verification.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/DeleguesAnciens.h"
#include "model/councils/CoursGenantsSession.h"
#include "model/councils/SessionsConseil.h"
#include "model/courses/Cours.h"
#include "model/meetings/OrdonnanceurRencontres.h"
#include "model/meetings/Rencontres.h"
#include "model/meetings/SessionsRencontre.h"
#include "model/orders/Genres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationsRessourceEleve.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// The checks of the base's tables of those kinds that it holds, with the options given.
void ccvVerifierTables(TNetBase* base, std::initializer_list<std::string_view> genres, TypeOptionsVerification options) {
  if (base == nullptr) return;
  for (const std::string_view genre : genres) {
    TNetGenre* table = TableDuGenre(base, genre);
    if (table == nullptr || table->Curseur() == nullptr) continue;
    auto verification = CreerPossede<TOptionsVerification>(OV_Globale, options, false);
    if (TErreur* erreur = table->Verifier(verification.get())) Liberer(erreur);
  }
}

}  // namespace

void TConseilsConversionBase::VerifierConseils(const TOptionsEtapeConversion& options) {
  // Sessions first: a council of a session gone goes with it, a hindering record with both.
  ccvVerifierTables(Contexte.BaseExistante(Numero), {"SESSIONCONSEIL", "CONSEILDECLASSE", "COURSGENANTSESSION"},
                    options.NiveauControle);
}

void TConseilsConversionBase::ReconstruireConseils() {
  TNetBase* base = Contexte.BaseExistante(Numero);
  TNetGenre* sessions = TSessionConseil::Table(base);
  TNetGenre* cours = TCours::Table(base);
  if (sessions == nullptr || cours == nullptr || TConseilDeClasse::Table(base) == nullptr ||
      sessions->NombreArticles() == 0)
    return;
  const std::uint32_t premiere = NumerosSelonIndex(sessions, 0).front();
  for (const std::uint32_t k : NumerosSelonIndex(cours, 0)) {
    if (TCours::GetStatut(base, k) != SC_ConseilDeClasse || TConseilDeClasse::DuCours(base, k) != 0) continue;
    TResultatParCode* resultat = nullptr;
    (void)CreerConseilDeClasse(base, premiere, k, &resultat);
    Liberer(resultat);
  }
}

void TConseilsConversionBase::VerifierIndisponibilitesConseils(const TOptionsEtapeConversion& options) {
  ccvVerifierTables(Contexte.BaseExistante(Numero), {"INDISPONIBILITECONSEIL", "INDISPONIBILITEPARTICIPANTCONSEIL"},
                    options.NiveauControle);
}

void TConseilsConversionBase::RelierElevesAuxClassesDeConseil() {
  TNetBase* base = Contexte.BaseExistante(Numero);
  for (const auto& [eleve, classe] : ElevesDeleguesAvecClasse(base))
    if (TRelationRessourceEleve::ClasseDEleve(base, eleve) == 0) (void)AffecterEleveARessource(base, classe, eleve, 2, false);
}

void TConseilsConversionBase::CorrigerRencontres(const TOptionsEtapeConversion& options) {
  TypeOptionsVerification choisies = 0;
  if (options.Corriger) choisies |= OptionVerification(OV_AvecCorrection);
  if (options.Bavard) choisies |= OptionVerification(OV_AvecMessage);
  ccvVerifierTables(Contexte.BaseExistante(Numero), {"RENCONTRE"}, choisies);
}

std::vector<TRencontreConversion> TConseilsConversionBase::Rencontres() {
  std::vector<TRencontreConversion> lues;
  TNetBase* base = Contexte.BaseExistante(Numero);
  TNetGenre* table = TRencontre::Table(base);
  if (table == nullptr) return lues;
  for (const std::uint32_t n : NumerosSelonIndex(table, 0)) {
    TypeRencontre r;
    TypeSessionRencontre s;
    if (!TRencontre::LireArticle(base, n, r)) continue;
    TRencontreConversion c{.Numero = n, .Etat = r.Etat, .Debut = r.Place, .Duree = r.Duree};
    if (TSessionRencontre::LireArticle(base, r.PointeurSessionRencontre, s) && s.DebutSession >= 0 && s.Duree >= 0) {
      c.DebutSeance = static_cast<std::uint32_t>(s.DebutSession);
      c.FinSeance = static_cast<std::uint32_t>(s.DebutSession + s.Duree);
    }
    lues.push_back(c);
  }
  return lues;
}

void TConseilsConversionBase::DeplacerRencontre(std::uint32_t rencontre, std::uint8_t etat, std::uint32_t debut) {
  IOrdonnanceurRencontres* ordonnanceur = OrdonnanceurRencontres(Contexte.BaseExistante(Numero));
  if (ordonnanceur == nullptr) return;
  if (TResultat* refus = ordonnanceur->ChangerEtatEtPlaceRencontre(rencontre, etat, debut, 0)) Liberer(refus);
}

}  // namespace brevanor
