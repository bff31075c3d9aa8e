"""The service tables against the platform's inventory: per destination, how
many operations, pushed message types and listener interfaces it has."""

import unittest
from pathlib import Path

import servicegen

TABLES = Path(__file__).resolve().parents[2] / "src" / "proxy" / "flashproxy" / "tables"

# destination: (operations, pushed types, listener interfaces)
INVENTORY = {
    # booth content, communication and social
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


class InventoryTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        model = servicegen.load_model(TABLES)
        cls.services = {t.service.destination: t.service for t in model.tables if t.service}

    def test_each_destination_has_its_operations_pushes_and_listeners(self):
        for destination, (operations, pushes, listeners) in INVENTORY.items():
            with self.subTest(destination):
                self.assertIn(destination, self.services)
                s = self.services[destination]
                self.assertEqual(len(s.operations), operations, "operations")
                self.assertEqual(len(s.pushes), pushes, "pushed types")
                # One listener interface may serve several types.
                self.assertEqual(len({p.listener for p in s.pushes if p.listener}), listeners, "listener interfaces")


if __name__ == "__main__":
    unittest.main()
