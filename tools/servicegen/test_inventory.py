"""The service tables against the platform's catalogue of destinations: per
destination its operations, pushed message types and listener interfaces."""

import unittest
from pathlib import Path

import servicegen

TABLES = Path(__file__).resolve().parents[2] / "src/proxy/flashproxy/tables"

# destination: (operations, pushed types, listener interfaces)
CATALOGUE = {
    # Venue and people
    "FlashClientConnectionInterface": (12, 1, 0),
    "UserServiceInterface": (33, 6, 3),
    "LocationServiceInterface": (24, 0, 0),
    "VenueStructureServiceInterface": (1, 0, 0),
    "ExhibitionServiceInterface": (19, 2, 2),
    "MonitoringToolServiceInterface": (1, 1, 1),
    "VisitServiceInterface": (17, 14, 8),
    "MessageBoardServiceInterface": (1, 1, 1),
    # Webcast, presentation and learning
    "LectureServiceInterface": (1, 0, 0),
    "EventServiceInterface": (19, 6, 3),
    "WebcastSummaryServiceInterface": (3, 1, 1),
    "SubscriptionServiceInterface": (3, 1, 0),
    "BroadcastServiceInterface": (24, 6, 0),
    "SlideshowServiceInterface": (11, 7, 1),
    "MediaServiceInterface": (28, 9, 0),
    "PollServiceInterface": (8, 5, 0),
    "WebcastImageServiceInterface": (5, 3, 0),
    "QuestionsServiceInterface": (25, 12, 4),
    "AttentionTrackingServiceInterface": (3, 2, 1),
    "LuckyDrawServiceInterface": (5, 0, 0),
    "StudentServiceInterface": (21, 3, 2),
    "CourseServiceInterface": (0, 1, 1),
    "AgendaServiceInterface": (6, 0, 0),
    # Booth content, communication and social
    "BoothServiceInterface": (17, 5, 0),
    "BoothAdvancedFeaturesServiceInterface": (3, 0, 0),
    "ProductServiceInterface": (4, 0, 0),
    "PartnerServiceInterface": (2, 0, 0),
    "VideoServiceInterface": (3, 0, 0),
    "WebLinksServiceInterface": (11, 3, 0),
    "FileServiceInterface": (7, 2, 1),
    "JobServiceInterface": (3, 1, 1),
    "OfficeServiceInterface": (12, 10, 8),
    "ChatServiceInterface": (5, 9, 4),
    "ChatRequestServiceInterface": (3, 4, 2),
    "ForumServiceInterface": (4, 4, 2),
    "TwitterServiceInterface": (3, 2, 2),
    "YammerServiceInterface": (3, 2, 1),
    "LinkedInServiceInterface": (2, 1, 1),
}

# The whole platform: 38 destinations, 352 operations, 124 pushed types.
TOTAL = (38, 352, 124)


class InventoryTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        model = servicegen.load_model(TABLES)
        cls.services = {t.service.destination: t.service for t in model.tables if t.service}

    def test_each_destination_has_the_catalogues_counts(self):
        for destination, (operations, pushes, listeners) in CATALOGUE.items():
            with self.subTest(destination):
                s = self.services.get(destination)
                self.assertIsNotNone(s, f"no table serves {destination}")
                self.assertEqual(len(s.operations), operations, "operations")
                self.assertEqual(len(s.pushes), pushes, "pushed types")
                self.assertEqual(len(servicegen.listener_groups(s)), listeners, "listener interfaces")

    def test_every_table_service_is_in_the_catalogue(self):
        self.assertEqual(sorted(set(self.services) - set(CATALOGUE)), [])

    def test_totals(self):
        catalogue = (len(CATALOGUE), sum(c[0] for c in CATALOGUE.values()), sum(c[1] for c in CATALOGUE.values()))
        self.assertEqual(catalogue, TOTAL)
        actual = (len(self.services), sum(len(s.operations) for s in self.services.values()),
                  sum(len(s.pushes) for s in self.services.values()))
        self.assertEqual(actual, TOTAL)

if __name__ == "__main__":
    unittest.main()
